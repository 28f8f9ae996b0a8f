#pragma once
#include <cstdint>
#include <string>

namespace TeamCreate {

// The game account that belongs to a platform user id, as the lobby server reports it.
struct ConnectInfo {
    std::string UID;  // the platform user id
    std::string userName;
    int userKey = 0;
    int nation = 0;  // a country id
    int userExp = 0;
    std::uint8_t division = 0;  // the league division
    int leaguePoint = 0;
    int lastDate = 0;

    // The account level of the experience.
    int level() const;
};

}  // namespace TeamCreate
