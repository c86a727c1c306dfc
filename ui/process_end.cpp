#include "ui/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace tolvenar {

namespace {

std::function<void()>& Override() {
    static std::function<void()> end;
    return end;
}

}  // namespace

void EndProcess() {
    if (Override()) {
        Override()();
        return;
    }
    // Nothing is left to save: the settings store is written when it changes.
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetProcessEnd(std::function<void()> end) {
    Override() = std::move(end);
}

}  // namespace tolvenar
