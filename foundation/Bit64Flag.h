/*
 * Holds 64 flags in one unsigned word, which are set, cleared and tested through a one-bit mask
 * made from the index.
 */
#pragma once
#include <cstdint>
#include <span>

// A set of 64 flags in one value. A bit index is taken modulo 64, so index 64 is bit 0.
struct Bit64Flag {
    uint64_t value = 0;

    constexpr Bit64Flag() = default;
    constexpr explicit Bit64Flag(uint64_t bits) : value(bits) {}
    // Keeps the bits of the signed value, so an int64_t of -1 sets all 64 flags.
    constexpr explicit Bit64Flag(int64_t bits) : value(static_cast<uint64_t>(bits)) {}
    constexpr explicit Bit64Flag(std::span<const int> indexes) { Active(indexes); }

    constexpr bool isActive() const { return value != 0; }
    constexpr void Active(int index) { value |= Bit(index); }
    constexpr void Active(std::span<const int> indexes) {
        for (int index : indexes) Active(index);
    }
    constexpr void Remove(int index) { value &= ~Bit(index); }
    constexpr void Clear() { value = 0; }
    constexpr bool IsActive(int index) const { return (value & Bit(index)) != 0; }
    constexpr bool operator[](int index) const { return IsActive(index); }
    constexpr bool Equals(const Bit64Flag& other) const { return value == other.value; }
    constexpr bool operator==(const Bit64Flag&) const = default;

  private:
    // The one is 64 bits wide before the shift, so indexes above 31 work too; 65 & 63 is 1, giving
    // the value 2.
    static constexpr uint64_t Bit(int index) { return uint64_t{1} << (index & 63); }
};
