#include "ui/application_setup.h"

#include "assets/fixed_pictures.h"
#include "ui/kit/fonts.h"
#include "ui/kit/hand_cursor.h"
#include "ui/kit/program_style.h"
#include "web/page_launcher.h"

#include <QApplication>
#include <QCursor>
#include <QPixmapCache>

namespace tolvenar {

void SetUpApplication() {
    QApplication::setStyle(new ProgramStyle);
    // Controls measure their text as they are created, before their own font is set; with the
    // windows' font as the default, no other face is ever loaded for that.
    QApplication::setFont(MapFont(FontSpec{}));
    QApplication::setWindowIcon(WindowIcon());
    // Each pointer is made once and shared by every link label of every window; kept for the
    // whole run (never freed, so it outlives the application object safely).
    SetHandCursorFactory([](LinkCursor kind) {
        static const QCursor* const mono = new QCursor(HandPointerMono());
        static const QCursor* const colour = new QCursor(HandPointerColour());
        return kind == LinkCursor::HandMonochrome ? *mono : *colour;
    });
    // No pixmap cache for the style's drawings: their keys name each window's palettes, and a
    // display window is built anew for every reading, so they are never reused, while Qt 6.4
    // keeps the text of keys whose drawings are gone; memory grew with every reading. The
    // program's pictures keep a cache of their own (assets/picture_cache.h).
    QPixmapCache::setCacheLimit(0);
    InstallQuietPageLauncher();
}

}  // namespace tolvenar
