#include "ui/start_program.h"

#include "ui/end_program.h"
#include "ui/input_window.h"
#include "ui/instance_guard.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/offer_label.h"
#include "ui/program_windows.h"
#include "ui/random_number.h"
#include "ui/refer_friend_window.h"
#include "ui/update_reminder.h"

namespace tolvenar {

void StartProgram(ProgramWindows& windows) {
    RunContained([&] {
        if (AnotherInstanceIsRunning()) {
            ShowInformation(kAlreadyRunningMessage);
            EndProgram();
            return;
        }
        SeedRandomFromClock();
        RunUpdateReminder();
        windows.inputWindow().show();
        DrawOfferLabel(windows.inputWindow());
    });
}

}  // namespace tolvenar
