#include "assets/picture_cache.h"

#include <QHash>

namespace tolvenar::pictures {

namespace {

// The keys are the list entries, the icon and the two pointers at one or two densities: a fixed
// set, so the table never grows past it.
QHash<QString, QPixmap>& Kept() {
    static QHash<QString, QPixmap> kept;
    return kept;
}

}  // namespace

bool IsPictureCached(const QString& key) {
    return Kept().contains(key);
}

QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& decode) {
    QHash<QString, QPixmap>& kept = Kept();
    if (const auto found = kept.constFind(key); found != kept.constEnd()) {
        return *found;
    }
    QPixmap decoded = decode();
    if (!decoded.isNull()) {
        kept.insert(key, decoded);
    }
    return decoded;
}

}  // namespace tolvenar::pictures
