/*
 * Keeps 32 flags in one unsigned word: an index becomes a one-bit mask that is or-ed in to set,
 * masked out to clear and and-ed to test.
 */
#pragma once
#include <cstdint>
#include <span>

// A set of 32 flags in one value. A bit index is taken modulo 32, so index 32 is bit 0.
struct Bit32Flag {
    uint32_t value = 0;

    constexpr Bit32Flag() = default;
    constexpr explicit Bit32Flag(uint32_t bits) : value(bits) {}
    // The int is the bit pattern itself, not an index: 5 sets bits 0 and 2.
    constexpr explicit Bit32Flag(int bits) : value(static_cast<uint32_t>(bits)) {}
    constexpr explicit Bit32Flag(std::span<const int> indexes) { Active(indexes); }

    constexpr bool isActive() const { return value != 0; }
    constexpr void Active(int index) { value = Attach(value, index); }
    constexpr void Active(std::span<const int> indexes) {
        for (int index : indexes) Active(index);
    }
    constexpr void Remove(int index) { value = Detach(value, index); }
    constexpr void Clear() { value = 0; }
    constexpr bool IsActive(int index) const { return (value & Bit(index)) != 0; }
    constexpr bool operator[](int index) const { return IsActive(index); }
    constexpr bool Equals(const Bit32Flag& other) const { return value == other.value; }
    constexpr bool operator==(const Bit32Flag&) const = default;

    static constexpr uint32_t Attach(uint32_t bits, int index) { return bits | Bit(index); }
    static constexpr uint32_t Detach(uint32_t bits, int index) { return bits & ~Bit(index); }

  private:
    // The mask keeps the shift within 0 to 31, since shifting by 32 or more is undefined; 33 & 31
    // is 1, giving the value 2.
    static constexpr uint32_t Bit(int index) { return uint32_t{1} << (index & 31); }
};
