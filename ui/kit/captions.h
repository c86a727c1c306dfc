// Captions mark the keyboard accelerator with "&" and show a literal ampersand as "&&".
#pragma once

#include <QString>

namespace tolvenar {

// The text a label shows for a caption: "&&" becomes "&", a single "&" is dropped
// (a label has no accelerator of its own).
QString LabelText(const QString& caption);

}  // namespace tolvenar
