#include "ui/program_windows.h"

#include "ui/display_window.h"
#include "ui/end_program.h"
#include "ui/input_window.h"
#include "ui/kit/xlib_request_records.h"
#include "ui/refer_friend_window.h"

namespace tolvenar {

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() {
    delete display_.data();
    delete inputWindow_.data();
    delete referFriendWindow_.data();
}

InputWindow& ProgramWindows::inputWindow() {
    if (!inputWindow_) {
        inputWindow_ = new InputWindow(*this);
    }
    return *inputWindow_;
}

DisplayWindow& ProgramWindows::displayWindow() {
    if (!display_) {
        display_ = new DisplayWindow(*this);
        // A display window is made for every reading: free what X11 keeps of each.
        QObject::connect(display_, &QObject::destroyed, [] { ReleaseXlibRequestRecords(); });
    }
    return *display_;
}

ReferFriendWindow& ProgramWindows::referFriendWindow() {
    if (!referFriendWindow_) {
        referFriendWindow_ = new ReferFriendWindow();
    }
    return *referFriendWindow_;
}

void RunClosingSteps(ProgramWindows& windows) {
    // While EndProgram unloads every window the process is about to end: show nothing new.
    if (IsProgramEnding()) {
        return;
    }
    windows.referFriendWindow().show();
}

}  // namespace tolvenar
