// Clicks on controls that have no clicked signal of their own, such as link labels.
#pragma once

#include <functional>

class QWidget;

namespace tolvenar {

// Runs `handler` when the left button is pressed and released over `control`; the handler
// lives as long as the control. The control also becomes a keyboard stop at the end of its
// window's Tab order, after the controls already there: a child covering it takes the focus
// for it (the control's focus proxy, a link to screen readers), a dotted focus rectangle shows,
// Space or Enter runs `handler`, and a control hidden behind an opaque sibling passes the focus
// on.
void OnClick(QWidget* control, std::function<void()> handler);

}  // namespace tolvenar
