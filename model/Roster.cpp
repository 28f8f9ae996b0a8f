#include "model/Roster.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "model/PlayerBase.h"
#include "tables/PlayerDefinePositionTBL.h"

int Roster::PlayerLineupInfo::playerTID() const { return playerBase ? playerBase->playerTID() : 0; }

void Roster::PlayerLineupInfo::Apply(int rosterNo, PlayerPosition pos, std::shared_ptr<PlayerBase> player) {
    if (playerBase) playerBase->OnRemoveRoster(rosterNo);
    position = pos;
    playerBase = std::move(player);
    if (playerBase) playerBase->OnActiveRoster(rosterNo);
}

void Roster::PlayerLineupInfo::Clear(int rosterNo) {
    if (playerBase) playerBase->OnRemoveRoster(rosterNo);
    playerBase = nullptr;
}

Roster::Roster(int no) : rosterNo(no), rosterName(std::to_string(no)) {
    for (int i = 0; i < static_cast<int>(lineupPitchers.size()); ++i) lineupPitchers[i].index = i;
    for (int i = 0; i < static_cast<int>(lineupBatters.size()); ++i) lineupBatters[i].index = i;
}

void Roster::ApplyLineup(int idx, PlayerPosition pos, std::shared_ptr<PlayerBase> player) {
    auto apply = [&](auto& slots) {
        if (idx < 0 || idx >= static_cast<int>(slots.size())) {
            engine::Log::Error("[ROSTER({0})] player is error! ( {1}, {2}, {3})", rosterNo,
                               player ? player->playerTID() : 0, idx, pos);
            return;
        }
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

Roster::Cards Roster::GetLineupPlayers() {
    Cards players;
    players.reserve(lineupPitchers.size() + lineupBatters.size());
    for (const PlayerLineupInfo& slot : lineupPitchers)
        if (std::shared_ptr<PlayerBase> card = GetLineupPlayer(slot, true)) players.push_back(card);
    for (const PlayerLineupInfo& slot : lineupBatters)
        if (std::shared_ptr<PlayerBase> card = GetLineupPlayer(slot, false)) players.push_back(card);
    return players;
}

std::shared_ptr<PlayerBase> Roster::GetLineupPlayer(const PlayerLineupInfo& info, bool isPitcher) {
    std::shared_ptr<PlayerBase> card = info.playerBase;
    if (!card) return nullptr;
    if (isPitcher) {
        card->pitcherIndex = info.index;
        card->pitcherPosition = info.position;
        card->batterIndex = -1;
        card->batterPosition = PlayerPosition::None;
    } else {
        card->batterIndex = info.index;
        card->batterPosition = info.position;
        card->pitcherIndex = -1;
        card->pitcherPosition = PlayerPosition::None;
    }
    return card;
}
