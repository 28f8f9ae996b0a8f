/*
 * Describes an item definition and the enums that classify it. ItemTBL fills one ItemData per row
 * and casts the effect cell straight to ItemEffectType, so the numbers of that enum are part of
 * the data format. The EnumNames specializations pair each member with its text.
 */
#pragma once
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// What using an item does.
enum class ItemEffectType {
    // Zero is a real effect: a 0 in the effect cell means Gold, not None, which is 105.
    Gold = 0,
    Dia = 1,
    Box = 2,
    Card = 3,
    LevelUp = 4,
    Event = 5,
    CCoin = 6,
    // The values jump from 6 to 101, so they cannot serve as dense array indexes, and Max is no
    // member count: 12 members stand before it, yet it is 106.
    CardKind_1 = 101,
    CardKind_2 = 102,
    CardKind_3 = 103,
    CardKind_4 = 104,
    None = 105,
    Max = 106,
};

// Which inventory tab holds an item.
enum class ItemStorageCategory { None = -1, Common = 0, Quick = 1, MyClub = 2, League = 3 };

// How an item is held: by count or by time.
enum class ItemStorageType { None = 0, Amount = 1, Period = 2 };

template <>
struct EnumNames<ItemEffectType> {
    static constexpr std::pair<ItemEffectType, std::string_view> entries[] = {
        {ItemEffectType::Gold, "Gold"},
        {ItemEffectType::Dia, "Dia"},
        {ItemEffectType::Box, "Box"},
        {ItemEffectType::Card, "Card"},
        {ItemEffectType::LevelUp, "LevelUp"},
        {ItemEffectType::Event, "Event"},
        {ItemEffectType::CCoin, "CCoin"},
        {ItemEffectType::CardKind_1, "CardKind_1"},
        {ItemEffectType::CardKind_2, "CardKind_2"},
        {ItemEffectType::CardKind_3, "CardKind_3"},
        {ItemEffectType::CardKind_4, "CardKind_4"},
        {ItemEffectType::None, "None"},
        {ItemEffectType::Max, "Max"}};
};

template <>
struct EnumNames<ItemStorageCategory> {
    static constexpr std::pair<ItemStorageCategory, std::string_view> entries[] = {
        {ItemStorageCategory::None, "None"},
        {ItemStorageCategory::Common, "Common"},
        {ItemStorageCategory::Quick, "Quick"},
        {ItemStorageCategory::MyClub, "MyClub"},
        {ItemStorageCategory::League, "League"}};
};

template <>
struct EnumNames<ItemStorageType> {
    static constexpr std::pair<ItemStorageType, std::string_view> entries[] = {
        {ItemStorageType::None, "None"},
        {ItemStorageType::Amount, "Amount"},
        {ItemStorageType::Period, "Period"}};
};

// The definition of an item, looked up by id.
struct ItemData {
    int TID = 0;
    int nameStringTID = 0;
    // ItemTBL::ParseRow leaves this, itemKindTID, isAccrue, storageType and isUseable at the
    // defaults given here.
    ItemStorageCategory storageCategory = ItemStorageCategory::None;
    int itemKindTID = 0;
    bool isAccrue = false;
    ItemStorageType storageType = ItemStorageType::None;
    bool isUseable = false;
    // Any number the item file gives, also one that names no member.
    ItemEffectType itemEffectType = ItemEffectType::None;
    int itemEffectValue = 0;
    int descStringTID = 0;
    // Icon sprite name.
    std::string itemIcon;
    bool isQuickUse = false;
};
