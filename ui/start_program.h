// Start-up: the single-instance guard, the random seed, the update reminder, the input window
// and the offer label in front.
#pragma once

#include <QString>

namespace tolvenar {

class ProgramWindows;

inline const QString kAlreadyRunningMessage = QStringLiteral("Application is already running");

// Runs once per launch. A second instance says so and ends the program without showing a
// window of its own or touching the running one.
void StartProgram(ProgramWindows& windows);

}  // namespace tolvenar
