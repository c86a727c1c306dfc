// Reading typed values out of a fuzzer's input bytes, and the check that stops a run when a
// property does not hold. Shared by every fuzz target and its replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tolvenar::fuzz {

// Takes values off the front of the input; once the bytes run out every value reads as zero.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::size_t remaining() const { return size_; }

    template <typename Integer>
    Integer take() {
        Integer value{};
        const std::size_t count = size_ < sizeof value ? size_ : sizeof value;
        if (count > 0) {
            std::memcpy(&value, data_, count);
        }
        skip(count);
        return value;
    }

    // A byte string whose length (0 to 255) is given by the byte in front of it.
    std::string takeShortBytes() {
        const std::size_t wanted = take<std::uint8_t>();
        const std::size_t count = wanted < size_ ? wanted : size_;
        std::string bytes(reinterpret_cast<const char*>(data_), count);
        skip(count);
        return bytes;
    }

  private:
    void skip(std::size_t count) {
        data_ += count;
        size_ -= count;
    }

    const std::uint8_t* data_;
    std::size_t size_;
};

// Aborts with `what` when `holds` is false, so that libFuzzer keeps the input as a crash and a
// replay fails.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace tolvenar::fuzz
