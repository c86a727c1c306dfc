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
    bool another = false;
    RunContained([&] { another = AnotherInstanceIsRunning(); });
    if (another) {
        RunContained([] { ShowInformation(kAlreadyRunningMessage); });
        EndProgram();
        return;
    }
    RunContained(SeedRandomFromClock);
    RunContained(RunUpdateReminder);
    RunContained([&] { windows.inputWindow().show(); });
    RunContained([&] { DrawOfferLabel(windows.inputWindow()); });
}

}  // namespace tolvenar
