#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/characters/FieldType.h"

class PlayerBase;

namespace Match {

// One side of a match before it is played: who owns it, which side of the field it takes, its
// cards with their lineup slots (written on the cards) and which pitching slot starts.
class TeamInfo {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int batterCount = 9;
    static constexpr int pitcherCount = 2;

    // Replaces the player list with the one given; nothing keeps the current list.
    void SetPlayer(std::optional<Cards> list) {
        if (list) players = std::move(*list);
    }
    // Puts the card into the first lineup slot of its kind (pitching slot 0 for a pitcher card,
    // batting slot 0 otherwise): it takes over the holder's placement and replaces it in the list.
    // Nothing for a null card or without a holder.
    void SetPlayer(std::shared_ptr<PlayerBase> card);

    // The first card in that batting (pitching) slot, or null; null entries are skipped.
    std::shared_ptr<PlayerBase> GetLineupBatter(int index) const;
    std::shared_ptr<PlayerBase> GetLineupPitcher(int index) const;
    // The first card whose pitcherIndex equals starter, or null.
    std::shared_ptr<PlayerBase> startPitcher() const { return GetLineupPitcher(starter); }
    // The first card with that id, or null.
    std::shared_ptr<PlayerBase> FindPlayer(int playerTID) const;

    bool myTeam = false;
    int userCode = 0;
    int userEmblemTID = 0;
    FieldType fieldType = FieldType::Away;
    std::string teamName;
    Cards players;
    int starter = 0;
    int countryCode = 0;
};

}  // namespace Match
