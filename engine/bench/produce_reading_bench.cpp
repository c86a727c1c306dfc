// Nanoseconds per reading request through the engine, over a spread of dates.
#include "engine/reading.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Twelve requests, one per month, with day index month * 2: day 1 of January up to day 23 of
// December. Every date fits its month, so each request passes validation and reaches the sign and
// catalogue lookups.
void BM_ProduceReading(benchmark::State& state) {
    tolvenar::ReadingEngine engine;
    std::array<tolvenar::BirthDetails, 12> requests;
    for (std::size_t month = 0; month < requests.size(); ++month) {
        requests[month] = {"ANNA",
                           "",
                           "BERG",
                           static_cast<std::int16_t>(month),
                           static_cast<std::int16_t>(month * 2),
                           1980};
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.ProduceReading(requests[next]));
        // Wraps from index 11 back to 0, so the twelve requests repeat in order.
        next = (next + 1) % requests.size();
    }
}
BENCHMARK(BM_ProduceReading);

}  // namespace
