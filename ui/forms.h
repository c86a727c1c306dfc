// The program's windows, created on first use and built afresh after they are unloaded, and
// the one reading engine of the run.
#pragma once

#include "engine/reading.h"
#include "ui/frm_display.h"
#include "ui/frm_main.h"
#include "ui/frm_nag_screen2.h"

#include <QPointer>

namespace tolvenar {

class Forms {
  public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    ReadingEngine& engine() { return engine_; }

    // The input window: loaded once, then hidden or shown until the exit flow unloads it.
    FrmMain& frmMain();
    FrmMain* loadedMain() const { return main_; }

    // The display window: loaded on first use, built afresh after each unload.
    FrmDisplay& frmDisplay();
    FrmDisplay* loadedDisplay() const { return display_; }

    // The refer-a-friend window: loaded on first use; unloading it ends the program.
    FrmNagScreen2& frmNagScreen2();
    FrmNagScreen2* loadedNagScreen() const { return nagScreen_; }

  private:
    ReadingEngine engine_;
    QPointer<FrmMain> main_;
    QPointer<FrmDisplay> display_;
    QPointer<FrmNagScreen2> nagScreen_;
};

// Closing steps of the input and the display window: show the refer-a-friend window, loading
// it first if needed. The closing window is then unloaded; nothing cancels it.
void RunClosingSteps(Forms& forms);

}  // namespace tolvenar
