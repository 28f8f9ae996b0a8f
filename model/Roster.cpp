/*
 * Keeps one roster's pitcher and batter slots and the matching roster mark on the cards in them.
 * Slots change through Apply and Clear, which update the mark along with the pointer. The lineup
 * getters are not plain reads: GetLineupPlayer writes the slot's index and position into the
 * shared card before returning it, so a card's place reflects the latest getter call that returned
 * it.
 */
#include "model/Roster.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "model/PlayerBase.h"
#include "tables/PlayerDefinePositionTBL.h"

int Roster::PlayerLineupInfo::playerTID() const { return playerBase ? playerBase->playerTID() : 0; }

void Roster::PlayerLineupInfo::Apply(int rosterNo, PlayerPosition pos, std::shared_ptr<PlayerBase> player) {
    // Unmarking must come before marking: when the same card is applied again, the reverse order
    // would leave it in the slot without its mark.
    if (playerBase) playerBase->OnRemoveRoster(rosterNo);
    position = pos;
    playerBase = std::move(player);
    if (playerBase) playerBase->OnActiveRoster(rosterNo);
}

void Roster::PlayerLineupInfo::Apply(int rosterNo, std::shared_ptr<PlayerBase> player) {
    Apply(rosterNo, position, std::move(player));
}

// The slot's position and index stay, so a later Apply without a position reuses them.
void Roster::PlayerLineupInfo::Clear(int rosterNo) {
    if (playerBase) playerBase->OnRemoveRoster(rosterNo);
    playerBase = nullptr;
}

Roster::Roster(int no) : rosterNo(no), rosterName(std::to_string(no)) {
    // The slot number is stored in the slot because GetLineupPlayer sees a single slot and copies
    // its index to the card.
    for (int i = 0; i < static_cast<int>(lineupPitchers.size()); ++i) lineupPitchers[i].index = i;
    for (int i = 0; i < static_cast<int>(lineupBatters.size()); ++i) lineupBatters[i].index = i;
}

void Roster::ApplyLineup(int idx, PlayerPosition pos, std::shared_ptr<PlayerBase> player) {
    auto apply = [&](auto& slots) {
        // Checked before any slot is touched, so a bad index leaves the lineup as it was.
        if (idx < 0 || idx >= static_cast<int>(slots.size())) {
            engine::Log::Error("[ROSTER({0})] player is error! ( {1}, {2}, {3})", rosterNo,
                               player ? player->playerTID() : 0, idx, pos);
            return;
        }
        // Moves the card instead of doubling it: its old slot in this list is emptied first. The
        // other list is not searched, so a pitcher can also hold a batting slot. Clear takes the
        // roster mark off, and the Apply below sets it again.
        if (player && player->IsIncludeToRoster(rosterNo))
            for (PlayerLineupInfo& slot : slots)
                if (slot.playerTID() == player->playerTID()) slot.Clear(rosterNo);
        slots[idx].Apply(rosterNo, pos, std::move(player));
    };
    if (PlayerDefinePositionTBL::IsPitcher(pos))
        apply(lineupPitchers);
    else
        apply(lineupBatters);
}

void Roster::ClearLineup() {
    for (PlayerLineupInfo& slot : lineupPitchers) slot.Clear(rosterNo);
    for (PlayerLineupInfo& slot : lineupBatters) slot.Clear(rosterNo);
}

// Swaps the card in each slot holding uOrgID and keeps the slot's position; a null player empties
// those slots.
void Roster::AdjustLineup(int uOrgID, const std::shared_ptr<PlayerBase>& player) {
    for (PlayerLineupInfo& slot : lineupPitchers)
        if (slot.playerTID() == uOrgID) slot.Apply(rosterNo, player);
    for (PlayerLineupInfo& slot : lineupBatters)
        if (slot.playerTID() == uOrgID) slot.Apply(rosterNo, player);
}

namespace {

template <typename Slots>
const Roster::PlayerLineupInfo* FindByID(const Slots& slots, int uID) {
    for (const Roster::PlayerLineupInfo& slot : slots)
        if (slot.playerTID() == uID) return &slot;
    return nullptr;
}

template <typename Slots>
const Roster::PlayerLineupInfo* FindByIndex(const Slots& slots, int index) {
    return index >= 0 && index < static_cast<int>(slots.size()) ? &slots[index] : nullptr;
}

}  // namespace

std::shared_ptr<PlayerBase> Roster::GetLineupPitcher(int uID) {
    // Starter 0 lets the pitcher of slot 0 keep his batting place; pitchers from other slots lose
    // theirs.
    return GetLineupPlayer(FindByID(lineupPitchers, uID), true, 0);
}

std::shared_ptr<PlayerBase> Roster::GetLineupBatter(int uID) {
    return GetLineupPlayer(FindByID(lineupBatters, uID), false, 0);
}

std::shared_ptr<PlayerBase> Roster::GetLineupPitcherByIndex(int index) {
    // No slot has index -1, so this clears the card's batting place.
    return GetLineupPlayer(FindByIndex(lineupPitchers, index), true, -1);
}

std::shared_ptr<PlayerBase> Roster::GetLineupBatterByIndex(int index) {
    return GetLineupPlayer(FindByIndex(lineupBatters, index), false, -1);
}

Roster::Cards Roster::GetLineupPitchers() {
    Cards cards;
    for (const PlayerLineupInfo& slot : lineupPitchers)
        if (std::shared_ptr<PlayerBase> card = GetLineupPlayer(&slot, true, -1)) cards.push_back(card);
    return cards;
}

Roster::Cards Roster::GetLineupBatters() {
    Cards cards;
    for (const PlayerLineupInfo& slot : lineupBatters)
        if (std::shared_ptr<PlayerBase> card = GetLineupPlayer(&slot, false, -1)) cards.push_back(card);
    return cards;
}

Roster::Cards Roster::GetLineupPlayers(int starter) {
    Cards players;
    players.reserve(lineupPitchers.size() + lineupBatters.size());
    // Pitchers go first because this pass sets the pitcherIndex that the batter pass tests.
    for (const PlayerLineupInfo& slot : lineupPitchers)
        if (std::shared_ptr<PlayerBase> card = GetLineupPlayer(&slot, true, -1)) players.push_back(card);
    for (const PlayerLineupInfo& slot : lineupBatters) {
        if (!slot.playerBase) continue;
        std::shared_ptr<PlayerBase> card = GetLineupPlayer(&slot, false, starter);
        // With starter 0, the pitcher of slot 0 who also bats keeps pitcherIndex 0 and is not
        // listed twice. With starter -1 his pitcherIndex is reset to -1, so he is added again as a
        // batter.
        if (card && card->pitcherIndex != 0 && card->pitcherIndex != 1) players.push_back(card);
    }
    return players;
}

std::shared_ptr<PlayerBase> Roster::GetLineupPlayer(const PlayerLineupInfo* info, bool isPitcher,
                                                    int starter) {
    if (!info) return nullptr;
    std::shared_ptr<PlayerBase> card = info->playerBase;
    // An empty batting slot falls back to the first pitcher, who then receives this slot's batting
    // index and position.
    if (starter == 0 && !card && !isPitcher) card = lineupPitchers[0].playerBase;
    if (!card) return nullptr;
    if (isPitcher) {
        card->pitcherIndex = info->index;
        card->pitcherPosition = info->position;
        if (starter != info->index) {
            card->batterIndex = -1;
            card->batterPosition = PlayerPosition::None;
        }
    } else {
        card->batterIndex = info->index;
        card->batterPosition = info->position;
        // Keeps the pitching place only if it is the starter's: with starter 0, a card with
        // pitcherIndex 3 drops to -1.
        if (starter != card->pitcherIndex) {
            card->pitcherIndex = -1;
            card->pitcherPosition = PlayerPosition::None;
        }
    }
    return card;
}
