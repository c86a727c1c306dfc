#include "ui/process_end.h"

#include <cstdio>
#include <cstdlib>

// Under AddressSanitizer or LeakSanitizer the leak check normally runs at exit, which _Exit
// skips: such builds run it before ending.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVENAR_LEAK_CHECK_AT_END 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TOLVENAR_LEAK_CHECK_AT_END 1
#endif
#endif
#ifdef TOLVENAR_LEAK_CHECK_AT_END
#include <sanitizer/lsan_interface.h>
#endif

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
#ifdef TOLVENAR_LEAK_CHECK_AT_END
    // Reports any leak and ends the process with the sanitizer's exit status if there is one.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

void SetProcessEnd(std::function<void()> end) {
    Override() = std::move(end);
}

}  // namespace tolvenar
