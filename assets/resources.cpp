#include "assets/resources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must sit outside any namespace.
static void InitAssetResources() {
    Q_INIT_RESOURCE(tolvenar_assets);
}

namespace tolvenar::pictures {

void EnsureResources() {
    static std::once_flag once;
    std::call_once(once, InitAssetResources);
}

QString ResourcePath(std::string_view relativePath) {
    return QStringLiteral(":/tolvenar/") +
           QString::fromUtf8(relativePath.data(), static_cast<qsizetype>(relativePath.size()));
}

}  // namespace tolvenar::pictures
