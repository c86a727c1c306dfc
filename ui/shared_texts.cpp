#include "ui/shared_texts.h"

namespace tolvenar {

QString ProgramTitle() {
    return QStringLiteral("Tolvenar v" TOLVENAR_VERSION);
}

}  // namespace tolvenar
