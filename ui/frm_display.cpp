#include "ui/frm_display.h"

namespace tolvenar {

FrmDisplay::FrmDisplay(Forms& forms, QWidget* parent) : QMainWindow(parent), forms_(forms) {
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace tolvenar
