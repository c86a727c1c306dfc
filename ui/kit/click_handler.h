// Clicks on controls that have no clicked signal of their own, such as link labels.
#pragma once

#include <functional>

class QWidget;

namespace tolvenar {

// Runs `handler` when the left button is pressed and released over `control`; the handler
// lives as long as the control.
void OnClick(QWidget* control, std::function<void()> handler);

}  // namespace tolvenar
