#include "ui/forms.h"

#include "ui/end_program.h"
#include "ui/frm_display.h"
#include "ui/frm_main.h"
#include "ui/frm_nag_screen2.h"

namespace tolvenar {

Forms::Forms() = default;

Forms::~Forms() {
    delete display_.data();
    delete main_.data();
    delete nagScreen_.data();
}

FrmMain& Forms::frmMain() {
    if (!main_) {
        main_ = new FrmMain(*this);
    }
    return *main_;
}

FrmDisplay& Forms::frmDisplay() {
    if (!display_) {
        display_ = new FrmDisplay(*this);
    }
    return *display_;
}

FrmNagScreen2& Forms::frmNagScreen2() {
    if (!nagScreen_) {
        nagScreen_ = new FrmNagScreen2();
    }
    return *nagScreen_;
}

void RunClosingSteps(Forms& forms) {
    // While EndProgram unloads every window the process is about to end: show nothing new.
    if (IsProgramEnding()) {
        return;
    }
    forms.frmNagScreen2().show();
}

}  // namespace tolvenar
