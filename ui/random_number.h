// The program's random numbers: uniform single-precision values in [0, 1), seeded from the
// clock. Replaceable so tests can draw chosen numbers.
#pragma once

#include <functional>

namespace tolvenar {

using RandomSource = std::function<float()>;

// Reseeds the default generator from the system clock.
void SeedRandomFromClock();

// The next number in [0, 1) from the source in force.
float NextRandom();

// Replaces the source; an empty function restores the default generator.
void SetRandomSource(RandomSource source);

}  // namespace tolvenar
