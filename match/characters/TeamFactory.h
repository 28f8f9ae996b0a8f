#pragma once
#include <memory>
#include <optional>
#include <string>

#include "match/characters/TeamInfo.h"

// Builds one side of a match: from given cards, from one of the account's rosters, or from a
// ready-made team of the basic-teams table. Every call makes new objects; a roster's cards are
// cloned, so nothing a match does to its cards reaches the card manager's cards.
class TeamFactory {
  public:
    using Cards = Match::TeamInfo::Cards;

    // A team holding the list as its players, starter clamped to 0..1; null without a list.
    static std::shared_ptr<Match::TeamInfo> BuildTeam(int starter, std::optional<Cards> listLineupData,
                                                      int userCode, FieldType fieldType,
                                                      const std::string& teamName, bool myTeam);

    // The local player's team: clones of roster playRoster's lineup, in lineup order, under the
    // account's id and name. Null when the account has no such roster.
    static std::shared_ptr<Match::TeamInfo> _Build_Practice_MyTeam(FieldType fieldType, int playRoster,
                                                                   int starter);
    // The computer's practice team from ready-made team teamTID, user code 999.
    static std::shared_ptr<Match::TeamInfo> _Build_Practice_AiTeam(FieldType fieldType, int teamTID,
                                                                   int starter,
                                                                   const std::string& accountName);
    // Ready-made team teamTID: one new level-1 card per row in table order, placed in the row's
    // slot and position. A row whose position does not fit the card's kind is logged and kept; a
    // row without a player definition is skipped. Null when the table has no such team.
    static std::shared_ptr<Match::TeamInfo> BuildTeam_Basics(int teamTID, int starter, int userID,
                                                             FieldType fieldType,
                                                             const std::string& accountName, bool myTeam);
};
