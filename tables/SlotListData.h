#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

enum class SlotType { None = 0, Normal = 1, Rare = 2 };

template <>
struct EnumNames<SlotType> {
    static constexpr std::pair<SlotType, std::string_view> entries[] = {
        {SlotType::None, "None"}, {SlotType::Normal, "Normal"}, {SlotType::Rare, "Rare"}};
};

// One prize of a slot event; the server names a won prize by its slot number.
struct SlotListData {
    int tID = 0;
    int slotNum = 0;
    int itemUID = 0;
    int itemCount = 0;
    int probability = 0;  // hundredths of a percent
    int itemName = 0;     // string id
    SlotType type = SlotType::None;
};
