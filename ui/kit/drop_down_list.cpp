#include "ui/kit/drop_down_list.h"

#include <QEvent>

namespace tolvenar {

void DropDownList::changeEvent(QEvent* event) {
    // Until the list is first shown it has no drop-down of its own making, and its first show
    // measures its size anew: a font change then only needs the layout told. A drop-down made
    // later takes the list's font as it is made.
    if (event->type() == QEvent::FontChange && !shown_) {
        updateGeometry();
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::showEvent(QShowEvent* event) {
    shown_ = true;
    QComboBox::showEvent(event);
}

}  // namespace tolvenar
