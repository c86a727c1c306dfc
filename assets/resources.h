// Where the embedded picture files live among the program's resources.
#pragma once

#include <QString>

#include <string_view>

namespace tolvenar::pictures {

// Registers the embedded pictures (once); every accessor calls it before reading a file.
void EnsureResources();

// The resource path of a file given by its path under assets/, as "stone/algiz.jpg".
QString ResourcePath(std::string_view relativePath);

}  // namespace tolvenar::pictures
