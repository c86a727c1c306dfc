#include "assets/resources.h"

#include <QImageReader>
#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must sit outside any namespace.
static void InitAssetResources() {
    Q_INIT_RESOURCE(tolvenar_assets);
    Q_INIT_RESOURCE(tolvenar_assets_2x);
}

namespace tolvenar::pictures {

void EnsureResources() {
    static std::once_flag once;
    std::call_once(once, InitAssetResources);
}

QString ResourcePath(std::string_view relativePath) {
    return QStringLiteral(":/tolvenar/") + QString::fromUtf8(QByteArrayView(relativePath));
}

QImage ReadPicture(std::string_view relativePath, const char* format) {
    EnsureResources();
    QImageReader reader(ResourcePath(relativePath), format);
    // Otherwise Qt asks every image plugin in turn whether it reads the format, loading each
    // one (and the SVG module behind one of them) into the process on the way.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace tolvenar::pictures
