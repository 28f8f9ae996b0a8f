/*
 * Defines the kinds of queued presentation and the table of their names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Kind of a queued presentation; waiting presentations play in ascending order of kind.
enum class EventActionType {
    // The number sets the place in the order: PackageBox (1) plays before a waiting OpenCard (5).
    None = 0,
    PackageBox = 1,
    PlayerLevelUp = 2,
    ExpUp = 3,
    TierUp = 4,
    OpenCard = 5,
    OpenEmblem = 6,
};

template <>
struct EnumNames<EventActionType> {
    using E = EventActionType;
    // A member missing here would get an empty name from EnumToName and its number from
    // EnumToString.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"},
        {E::PackageBox, "PackageBox"},
        {E::PlayerLevelUp, "PlayerLevelUp"},
        {E::ExpUp, "ExpUp"},
        {E::TierUp, "TierUp"},
        {E::OpenCard, "OpenCard"},
        {E::OpenEmblem, "OpenEmblem"},
    };
};
