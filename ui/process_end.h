// Ending the process at once, behind a seam so tests can watch it instead of dying.
#pragma once

#include <functional>

namespace tolvenar {

// Ends the process now, without unwinding; replaced in tests.
void EndProcess();

// Replaces what EndProcess does; an empty function restores the real exit.
void SetProcessEnd(std::function<void()> end);

}  // namespace tolvenar
