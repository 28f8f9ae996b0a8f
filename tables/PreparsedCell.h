#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// What the build read of one cell of a table file: its size, and the integer or the number it
// reads as when it does (as NumberText::ParseInt and ParseFloat read it). A cell read as both
// keeps the integer, and is marked a number only when the number is exactly the integer's float.
struct PreparsedCell {
    static constexpr std::uint32_t kInt = 1;
    static constexpr std::uint32_t kFloat = 2;
    static constexpr std::size_t kMaxSize = std::size_t{1} << 30;

    std::uint32_t sizeAndKinds = 0;  // size << 2 | kinds
    std::uint32_t value = 0;         // the integer's or else the float's bits

    std::size_t size() const { return sizeAndKinds >> 2; }
    // True when a cell of this size was read as the kind: a cell handed out as something else
    // never takes the value read ahead.
    bool Is(std::uint32_t kind, std::size_t cellSize) const {
        return (sizeAndKinds & kind) != 0 && size() == cellSize;
    }
    std::int32_t intValue() const { return std::bit_cast<std::int32_t>(value); }
    float floatValue() const {
        return (sizeAndKinds & kInt) != 0 ? static_cast<float>(intValue()) : std::bit_cast<float>(value);
    }
    // The record at index of the records from bytes, which keep no alignment.
    static PreparsedCell At(const char* bytes, std::size_t index) {
        PreparsedCell cell;
        std::memcpy(&cell, bytes + index * sizeof cell, sizeof cell);
        return cell;
    }
};
