#include "ui/start_program.h"

#include "ui/cobrand.h"
#include "ui/end_program.h"
#include "ui/forms.h"
#include "ui/frm_main.h"
#include "ui/frm_nag_screen2.h"
#include "ui/instance_guard.h"
#include "ui/kit/message_boxes.h"
#include "ui/kit/run_contained.h"
#include "ui/random_number.h"
#include "ui/update_reminder.h"

namespace tolvenar {

void StartProgram(Forms& forms) {
    bool another = false;
    RunContained([&] { another = AnotherInstanceIsRunning(); });
    if (another) {
        RunContained([] { ShowInformation(kAlreadyRunningMessage); });
        EndProgram();
        return;
    }
    RunContained(SeedRandomFromClock);
    RunContained(RunUpdateReminder);
    RunContained([&] { forms.frmMain().show(); });
    RunContained([&] { CoBrand_Randomize(forms.frmMain()); });
}

}  // namespace tolvenar
