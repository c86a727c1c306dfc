// The program's windows, created on first use and built afresh after they are unloaded, and
// the one reading engine of the run.
#pragma once

#include "engine/reading.h"
#include "ui/display_window.h"
#include "ui/input_window.h"
#include "ui/refer_friend_window.h"

#include <QPointer>

namespace tolvenar {

class ProgramWindows {
  public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    ReadingEngine& engine() { return engine_; }

    // The input window: loaded once, then hidden or shown until the exit flow unloads it.
    InputWindow& inputWindow();
    InputWindow* loadedInputWindow() const { return inputWindow_; }

    // The display window: loaded on first use, built afresh after each unload.
    DisplayWindow& displayWindow();
    DisplayWindow* loadedDisplayWindow() const { return display_; }

    // The refer-a-friend window: loaded on first use; unloading it ends the program.
    ReferFriendWindow& referFriendWindow();
    ReferFriendWindow* loadedReferFriendWindow() const { return referFriendWindow_; }

  private:
    ReadingEngine engine_;
    QPointer<InputWindow> inputWindow_;
    QPointer<DisplayWindow> display_;
    QPointer<ReferFriendWindow> referFriendWindow_;
};

// Closing steps of the input and the display window: show the refer-a-friend window, loading
// it first if needed. The closing window is then unloaded; nothing cancels it.
void RunClosingSteps(ProgramWindows& windows);

}  // namespace tolvenar
