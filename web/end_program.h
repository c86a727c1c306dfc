// Ending the program: every loaded window unloaded, failures ignored, then the process ends.
#pragma once

namespace tolvenar {

void EndProgram();

// True while EndProgram unloads the windows: closing steps then show nothing new.
bool IsProgramEnding();

}  // namespace tolvenar
