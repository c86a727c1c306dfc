// Placing a window on its screen.
#pragma once

class QWidget;

namespace tolvenar {

// Moves a window so that its frame is centred on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace tolvenar
