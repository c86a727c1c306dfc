#include "ui/shared_texts.h"

#include "settings/program_identity.h"

namespace tolvenar {

QString ProgramTitle() {
    return QString::fromLatin1(program_identity::kTitle);
}

}  // namespace tolvenar
