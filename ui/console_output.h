// Where the command line's answer is printed. On Linux: standard output and error. On Windows,
// where a windowed program has no console of its own: the streams its caller redirected (a pipe
// or a file), else the console it was started from, else a message box.
#pragma once

#include <QString>

namespace tolvenar {

void PrintCommandLineAnswer(const QString& standardOutput, const QString& standardError);

}  // namespace tolvenar
