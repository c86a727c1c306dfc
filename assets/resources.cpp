#include "assets/resources.h"

#include <QImageReader>

namespace tolvenar::pictures {

QString ResourcePath(std::string_view relativePath) {
    return QStringLiteral(":/tolvenar/") + QString::fromUtf8(QByteArrayView(relativePath));
}

QImage ReadPicture(std::string_view relativePath, const char* format) {
    QImageReader reader(ResourcePath(relativePath), format);
    // Otherwise Qt asks every image plugin in turn whether it reads the format, loading each
    // one (and the SVG module behind one of them) into the process on the way.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace tolvenar::pictures
