// Ending the program: every loaded window unloaded, failures ignored, then the process ends.
#pragma once

namespace tolvenar {

// Closes every top-level window (each runs its own closing steps), releases them, then ends
// the process at once. Safe to call from a window's own close or click handler.
void EndProgram();

// True while EndProgram unloads the windows: closing steps then show nothing new.
bool IsProgramEnding();

}  // namespace tolvenar
