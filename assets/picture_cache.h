// The program's own pictures, decoded once and kept for the rest of the run.
#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

namespace tolvenar::pictures {

// The picture kept under `key`; decoded by `decode` the first time it is asked for. A null
// picture is not kept, so a failed decode is tried again next time.
//
// Not Qt's pixmap cache: the program turns that off (application_setup.cpp), since the style's
// drawings of every new display window would otherwise pile up there.
QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& decode);

// Whether a picture is kept under `key`.
bool IsPictureCached(const QString& key);

}  // namespace tolvenar::pictures
