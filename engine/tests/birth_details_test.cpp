#include "engine/birth_details.h"

#include <gtest/gtest.h>

namespace tolvenar {
namespace {

TEST(FilterNameKey, PlaceholderSmoke) { EXPECT_EQ(FilterNameKey('a'), std::int16_t{'A'}); }

}  // namespace
}  // namespace tolvenar
