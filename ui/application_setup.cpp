#include "ui/application_setup.h"

#include "assets/fixed_pictures.h"
#include "ui/kit/fonts.h"
#include "ui/kit/hand_cursor.h"
#include "web/page_launcher.h"

#include <QApplication>
#include <QPixmapCache>

namespace tolvenar {

void SetUpApplication() {
    // Controls measure their text as they are created, before their own font is set; with the
    // windows' font as the default, no other face is ever loaded for that.
    QApplication::setFont(MapFont(FontSpec{}));
    QApplication::setWindowIcon(WindowIcon());
    SetHandCursorFactory([](LinkCursor kind) {
        return kind == LinkCursor::HandMonochrome ? HandPointerMono() : HandPointerColour();
    });
    // Every display window styles its controls anew, so cached drawings are rarely reused;
    // a small cache keeps memory flat over many readings.
    QPixmapCache::setCacheLimit(2048);
    InstallQuietPageLauncher();
}

}  // namespace tolvenar
