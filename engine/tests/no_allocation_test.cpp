// Producing a reading allocates nothing: global operator new is counted around the call.
#include "engine/reading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced operators below pair operator new with malloc and operator delete with free. Once
// they are inlined GCC sees free() called on what operator new returned and warns of a mismatch
// that is not one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The nothrow form too: a sanitizer's runtime supplies its own otherwise, whose memory the
// replaced delete below must not be handed (the standard library's temporary buffers use it).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace tolvenar {
namespace {

TEST(ProduceReading, AllocatesNothing) {
    ReadingEngine engine;
    BirthDetails details{"ANNA", "", "BERG", 0, 0, 1980};
    BirthDetails refused{"", "", "", -1, -1, 0};
    int accepted = 0;
    const long before = allocations.load();
    for (std::int16_t month = 0; month < 12; ++month) {
        for (std::int16_t day = 0; day < 31; ++day) {
            details.MonthIndex = month;
            details.DayIndex = day;
            const ReadingResult result = engine.ProduceReading(details);
            accepted += std::holds_alternative<AcceptedReading>(result) ? 1 : 0;
        }
    }
    engine.ProduceReading(refused);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(accepted, 366);

    // The counter itself works: a real allocation is seen.
    auto* probe = new int(7);
    EXPECT_EQ(allocations.load() - before, 1);
    delete probe;
}

}  // namespace
}  // namespace tolvenar
