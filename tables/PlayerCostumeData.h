#pragma once
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;
enum class MoneyType;

// One costume of one player: how it is obtained, its three rental offers and its model names.
struct PlayerCostumeData {
    enum class OpenType { Basic = 0, Buy = 1, Event = 2 };

    int TID = 0;
    int costumeNo = 0;  // 1 is a card's basic costume
    int costumeName = 0;
    int costumeDesc = 0;
    OpenType openType = OpenType::Basic;
    int openValue = 0;
    int oneDay = 0;
    MoneyType oneDayType{};  // each price is in Gold unless the row names another currency
    int oneDayValue = 0;
    int week = 0;
    MoneyType weekType{};
    int weekValue = 0;
    int allDay = 0;
    MoneyType allDayType{};
    int allDayValue = 0;
    std::string charName;  // model folder under "Player/Model/{0}"
    std::string model_name;
    std::string aniContendsMotionName;
    std::string aniPlayMotionName;
    std::string icon_Name;
    int shaderColorTID = 0;
    int parts_bat = 0;  // no column fills it

    // -1, 0 or 1 by costume number.
    static int Compare(const PlayerCostumeData& left, const PlayerCostumeData& right) {
        return left.costumeNo < right.costumeNo ? -1 : (left.costumeNo > right.costumeNo ? 1 : 0);
    }
};

template <>
struct EnumNames<PlayerCostumeData::OpenType> {
    using O = PlayerCostumeData::OpenType;
    static constexpr std::pair<O, std::string_view> entries[] = {
        {O::Basic, "Basic"}, {O::Buy, "Buy"}, {O::Event, "Event"}};
};
