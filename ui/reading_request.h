// The window side of a reading request: the input window read into birth details, the
// engine's answer shown, the reading written into the display window and the windows switched.
#pragma once

#include "engine/reading.h"

namespace tolvenar {

class ProgramWindows;
class DisplayWindow;

// The request from cmdNext and mnuNext of the input window.
void RequestReading(ProgramWindows& windows);

// The request from the engine's answer on: a refusal shows its message and moves the focus;
// an accepted request fills the display window (created if needed) and shows it in place of
// the input window.
void AnswerReadingRequest(ProgramWindows& windows, const ReadingResult& result);

// Writes the 31 fields of a reading into the display window in their fixed order, pictures
// taken by entry number from the image lists. A field that cannot be written keeps its content.
void ShowReading(DisplayWindow& display, const Reading& reading);

}  // namespace tolvenar
