#include "ui/random_number.h"

#include <chrono>
#include <random>

namespace tolvenar {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

RandomSource& Source() {
    static RandomSource source;
    return source;
}

}  // namespace

void SeedRandomFromClock() {
    Generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

float NextRandom() {
    if (Source()) {
        return Source()();
    }
    // generate_canonical may round up to 1.0f; keep the half-open range.
    float r = std::generate_canonical<float, 24>(Generator());
    return r < 1.0f ? r : 0.0f;
}

void SetRandomSource(RandomSource source) {
    Source() = std::move(source);
}

}  // namespace tolvenar
