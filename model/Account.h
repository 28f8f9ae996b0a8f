#pragma once
#include <cstdint>
#include <string>

namespace User {

// An account's own record: its id, league division, name, country, experience and level.
struct Account {
    int uID = 0;
    std::uint8_t division = 0;
    std::string name;
    int nation = 0;  // a country id
    int exp = 0;
    int level = 0;
    int changeCount = 0;      // name changes made
    double createDate = 0.0;  // an OLE date

    void SetUserID(int id) { uID = id; }
    void SetDivision(std::uint8_t value) { division = value; }
    void SetAccountName(std::string value) { name = std::move(value); }
    void SetNational(int value) { nation = value; }
    void SetExp(int value) { exp = value; }
    void SetLevel(int value) { level = value; }
    void SetChagneCount(int value) { changeCount = value; }
    void SetCreateDate(double value) { createDate = value; }
};

}  // namespace User
