// One review picture of every rendered file, labelled with its list, entry number and key.
#pragma once

#include <QImage>
#include <QString>

namespace tolvenar::assetrender {

// Reads the rendered files under `root`; a missing file shows as a crossed box.
QImage DrawContactSheet(const QString& root);

}  // namespace tolvenar::assetrender
