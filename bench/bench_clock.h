// Monotonic time in microseconds and the key=value lines the launcher collects.
#pragma once

#include <chrono>
#include <cstdio>

namespace tolvenar::bench {

inline long long NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One measurement on standard output, as "key=value".
inline void Report(const char* key, long long value) {
    std::printf("%s=%lld\n", key, value);
    std::fflush(stdout);
}

}  // namespace tolvenar::bench
