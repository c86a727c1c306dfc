#include "ui/frm_main.h"

namespace tolvenar {

FrmMain::FrmMain(Forms& forms, QWidget* parent) : QMainWindow(parent), forms_(forms) {
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace tolvenar
