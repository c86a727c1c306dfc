// What every window shares: title, fixed client size, no minimise or maximise button,
// colours, font, centred on the screen.
#pragma once

#include "ui/kit/fonts.h"
#include "ui/kit/form_setup.h"

#include <QRgb>

class QWidget;

namespace tolvenar {

struct WindowSpec {
    const char* name;  // objectName
    const char* title;
    int clientWidth;   // twips
    int clientHeight;  // twips
    QRgb background;
    QRgb foreground;
    FontSpec font;
};

// Sets title, flags, font and colours on `window` and fixes `client` (the area below any menu
// bar; may be the window itself) to the client size.
void ApplyWindowSpec(QWidget* window, QWidget* client, const WindowSpec& spec, WindowRole role);

// Moves a window so that its frame is centred on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace tolvenar
