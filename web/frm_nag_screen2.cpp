#include "web/frm_nag_screen2.h"

namespace tolvenar {

// Constructs a widget that Qt deletes once it is closed.
FrmNagScreen2::FrmNagScreen2(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace tolvenar
