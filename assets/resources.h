// Where the embedded picture files live among the program's resources.
#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace tolvenar::pictures {

// The resource path of a file given by its path under assets/, as "stone/algiz.jpg".
QString ResourcePath(std::string_view relativePath);

// Reads an embedded picture whose format is known ("jpeg", "gif", "ico"); a null image when
// it cannot be read.
QImage ReadPicture(std::string_view relativePath, const char* format);

}  // namespace tolvenar::pictures
