#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/DateTime.h"

namespace User {

// An account's record, the own one or another player's: its id, league division, name, country,
// experience and the level that experience gives.
struct Account {
    // Every account made, own or another's, puts the thread's interface culture to "ko-KR".
    Account();

    int uID = 0;
    std::uint8_t division = 0;  // with uID addresses another user's profile; 0 in the own account
    std::string name;
    int nation = 0;  // a country id
    int exp = 0;
    int level = 0;            // a cache of GetLevel(): read it through GetLevel
    int changeCount = 0;      // name changes made
    double dtCreateDate = 0;  // an OLE date
    engine::DateTime createDate;

    void SetUserID(int id) { uID = id; }
    void SetDivision(std::uint8_t value) { division = value; }
    void SetAccountName(std::string value) { name = std::move(value); }
    void SetNational(int value) { nation = value; }
    void SetExp(int value) { exp = value; }
    void SetLevel(int value) { level = value; }
    void SetChagneCount(int value) { changeCount = value; }
    // Keeps the OLE date and its calendar date, and logs it as "yyyy.MM.dd".
    void SetCreateDate(double value);
    // The level the account level table gives the experience; stored into `level` too.
    int GetLevel();
    void Reset();
};

enum class BadgeType { Season1_Champion = 0, Max = 1 };

// The account's badge flags, one per badge type.
struct Badge {
    std::array<bool, static_cast<int>(BadgeType::Max)> badges{};

    bool& operator[](BadgeType type) { return badges.at(static_cast<std::size_t>(type)); }
    bool operator[](BadgeType type) const { return badges.at(static_cast<std::size_t>(type)); }
    void AddBadge(BadgeType type) { (*this)[type] = true; }
    void DelBadge(BadgeType type) { (*this)[type] = false; }
};

}  // namespace User
