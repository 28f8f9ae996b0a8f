/*
 * Turns the card manager's cards and the shown roster into the sorted lists and selections that
 * the lineup screen works with. Nearly everything depends on rosterNo: it decides which lineup is
 * read and which players the inventory leaves out. Touches pass through SetPlayer, which either
 * moves the plain selection or, once SetChangeMode has started a change, fills in its second
 * player. The wizard part works on lstAutoLineup alone: SetAutoPosition ranks the picks by table
 * rows and writes positions onto the cards themselves.
 */
#include "screens/management/LineupSetInfo.h"

#include <algorithm>

#include "foundation/GameSetting.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "model/Utility.h"
#include "tables/AutoLineupsTBL.h"

namespace {

using Cards = LineupSetInfo::Cards;

// -1 when the larger value goes first, 1 when the smaller, 0 when equal.
int LargerFirst(int l, int r) { return l > r ? -1 : l < r ? 1 : 0; }

// A card without playerData counts as grade 0, so the code can compare it without a null check.
int Grade(const PlayerBase& p) { return p.playerData ? p.playerData->kind : 0; }
int PositionTypeValue(const PlayerBase& p) {
    return p.playerData ? static_cast<int>(p.playerData->positionType) : 0;
}

// The filter's own key; every order then goes by level, tokens and player id, highest first, so
// no two cards ever compare equal and a refresh never swaps them.
int CompareBy(LineUpFilterType filter, const PlayerBase& l, const PlayerBase& r) {
    // The open state outranks the filter: a nonzero result here settles the order before any key
    // is looked at.
    if (int open = Manage::Utility::GetCompareOpenType(l, r)) return open;
    int key = 0;
    switch (filter) {
        case LineUpFilterType::DeRarity:
            // The arguments are swapped to put the smaller grade first: with l at 2 and r at 5
            // this is LargerFirst(5, 2), which is -1, so l leads.
            key = LargerFirst(Grade(r), Grade(l));
            break;
        case LineUpFilterType::Level:
            // The key stays 0, so the level comparison that follows the switch decides.
            break;
        case LineUpFilterType::Batter:
            // The bools convert to 1 and 0, so a batter (1) goes before a pitcher (0), and two
            // cards of the same kind fall through to level.
            key = LargerFirst(!l.isPitcher(), !r.isPitcher());
            break;
        case LineUpFilterType::Pitcher:
            key = LargerFirst(l.isPitcher(), r.isPitcher());
            break;
        default:
            // None and Rarity end here, and so does a stored setting that matches no enumerator.
            key = LargerFirst(Grade(l), Grade(r));
            break;
    }
    if (key) return key;
    if (int level = LargerFirst(l.level, r.level)) return level;
    if (int token = LargerFirst(l.token(), r.token())) return token;
    return LargerFirst(l.playerTID(), r.playerTID());
}

Cards SortedByPositionType(Cards cards) {
    std::sort(cards.begin(), cards.end(), [](const auto& l, const auto& r) {
        if (PositionTypeValue(*l) != PositionTypeValue(*r)) return l->isPitcher();
        return l->playerTID() > r->playerTID();
    });
    return cards;
}

// Matches by player id and not by pointer, so two objects for the same player count as one.
// Entries must not be null.
bool Contains(const Cards& cards, int playerTID) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const auto& c) { return c->playerTID() == playerTID; });
}

}  // namespace

// rosterNo is still 0 from its initializer, so both the inventory and the selection are worked out
// against lineup 0.
LineupSetInfo::LineupSetInfo() {
    filterType = static_cast<LineUpFilterType>(GameSetting::GetSetting_Int(SettingType::LineupFilter));
    GetList(filterType);
    lineupPB = LeadOffBatter();
}

void LineupSetInfo::SetRosterNo(int no) {
    changeInfo.Reset();
    // Must be set before the lookups below, since LeadOffBatter and roster() both read it.
    rosterNo = no;
    if (std::shared_ptr<PlayerBase> leadOff = LeadOffBatter()) {
        lineupPB = leadOff;
        return;
    }
    // The previous selection may stand in another lineup: show this lineup's first card, or none.
    Roster* shown = roster();
    Cards players = shown ? shown->GetLineupPlayers() : Cards{};
    lineupPB = players.empty() ? nullptr : players.front();
}

std::shared_ptr<PlayerBase> LineupSetInfo::LeadOffBatter() const {
    return rosterMgr().GetLineupBatterByIndex(rosterNo, 0);
}

Roster* LineupSetInfo::roster() const { return rosterMgr().FindRoster(rosterNo); }

RosterManager& LineupSetInfo::rosterMgr() const { return RosterManager::Inst(); }

CardManager& LineupSetInfo::cardMgr() const { return CardManager::Inst(); }

Cards LineupSetInfo::GetLineupBatterList() const {
    return SortedByPositionType(rosterMgr().GetLineupBatters(rosterNo));
}

Cards LineupSetInfo::GetLineupPitcherList() const {
    return SortedByPositionType(rosterMgr().GetLineupPitchers(rosterNo));
}

// Hands out a reference to lstInven, so the next call replaces what an earlier caller still holds.
// Which cards are left out follows rosterNo at the time of the call; after SetRosterNo the list is
// out of date until this runs again.
const Cards& LineupSetInfo::GetList(LineUpFilterType filterNo) {
    lstInven = GetInvenList();
    filterType = filterNo;
    std::sort(lstInven.begin(), lstInven.end(),
              [&](const auto& l, const auto& r) { return CompareBy(filterNo, *l, *r) < 0; });
    return lstInven;
}

Cards LineupSetInfo::GetInvenList() const {
    Cards cards = GetHaveList();
    // The moves empty the list being walked, so this relies on GetNonaHave returning a list of its
    // own. The same holds for GetPlayers in GetHaveList.
    for (std::shared_ptr<PlayerBase>& card : cardMgr().GetNonaHave()) cards.push_back(std::move(card));
    return cards;
}

Cards LineupSetInfo::GetHaveList() const {
    Roster* shown = roster();
    // A missing roster gives an empty lineup, and then no card is left out for being in it.
    const Cards lineup = shown ? shown->GetLineupPlayers() : Cards{};
    Cards cards;
    for (std::shared_ptr<PlayerBase>& card : cardMgr().GetPlayers())
        if (card->isHave && card->isOpen() && !Contains(lineup, card->playerTID()))
            cards.push_back(std::move(card));
    return cards;
}

Cards LineupSetInfo::GetHavePitcher() const {
    // Works on a copy, so the erase does not touch the card manager's list.
    Cards cards = cardMgr().GetHavePlayers();
    std::erase_if(cards, [](const auto& c) { return !c->isPitcher(); });
    return cards;
}

Cards LineupSetInfo::GetHaveBatter() const {
    Cards cards = cardMgr().GetHavePlayers();
    std::erase_if(cards, [](const auto& c) { return c->isPitcher(); });
    return cards;
}

// Cards already in a lineup count too, as the lists come straight from the owned cards. With 11
// batters, 3 pitchers give false and 4 give true.
bool LineupSetInfo::IsActiveAuto() const {
    return static_cast<int>(GetHaveBatter().size()) >= minBatter &&
           static_cast<int>(GetHavePitcher().size()) >= minPitcer;
}

void LineupSetInfo::SetPlayer(std::shared_ptr<PlayerBase> pb, SelectType type) {
    if (isChange()) {
        // Compares pointers, and in change mode the side touched does not matter. If the change
        // began with card A, touching A cancels it, while touching B records B as the other
        // player.
        if (pb == changeInfo.destPlayer)
            changeInfo.Reset();
        else
            changeInfo.SetSrc(std::move(pb));
        return;
    }
    // Only the inventory side toggles; touching the selected lineup row again leaves it selected.
    if (type == SelectType::Inven)
        invenPB = pb == invenPB ? nullptr : std::move(pb);
    else
        lineupPB = std::move(pb);
}

void LineupSetInfo::SetChangeMode(SelectType type) {
    if (isChange()) {
        changeInfo.Reset();
        return;
    }
    // The card the change starts from is stored as the destination; the one touched next becomes
    // the source in SetPlayer.
    changeInfo.SetDest(type == SelectType::Inven ? invenPB : lineupPB, type);
}

std::shared_ptr<PlayerBase> LineupSetInfo::GetSelectPlayer() const {
    return isChange() ? changeInfo.destPlayer : lineupPB;
}

std::string LineupSetInfo::GetRosterStr() const {
    if (rosterNo < 0 || rosterNo > 2) return {};
    return Manage::Utility::GetString(900003 + rosterNo);
}

// Works greedily: each step sorts the batters still left by that step's row, gives the best one
// the row's position and drops it from the running. Eight starting batters use steps 1 to 8 and
// leave step at 9.
void LineupSetInfo::SetAutoPosition() {
    constexpr int positionType = 3;
    step = 1;
    Cards work;
    // Starters are picked out before any position is written, because FindStartBatter reads the
    // same batterPosition that the loop below changes.
    for (const std::shared_ptr<PlayerBase>& card : lstAutoLineup)
        if (card && FindStartBatter(*card)) work.push_back(card);
    // The count is taken beforehand because work shrinks by one each turn.
    const std::size_t turns = work.size();
    for (std::size_t turn = 0; turn < turns; ++turn) {
        if (work.size() > 1)
            std::sort(work.begin(), work.end(), [&](const auto& l, const auto& r) {
                return GetCompareStatValue(*l, *r, positionType, step);
            });
        // Without a row for this step, the front card is still dropped but keeps the position it
        // had.
        if (const AutoLineupsData* row = AutoLineupsTBL::GetData(positionType, step))
            for (const std::shared_ptr<PlayerBase>& card : lstAutoLineup)
                if (card && card->playerTID() == work.front()->playerTID())
                    card->batterPosition = row->DefencePosition;
        work.erase(work.begin());
        ++step;
    }
    if (!lstAutoLineup.empty()) lineupPB = lstAutoLineup.front();
}

int LineupSetInfo::GetCompare(const PlayerBase& pb, int stat) {
    if (stat < 0 || stat > static_cast<int>(PlayerStat::P_Mental)) return 0;
    // R_Sense has to be caught before the general lookup, as its value comes from the detail
    // stats.
    if (static_cast<PlayerStat>(stat) == PlayerStat::R_Sense) return pb.GetStat(PlayerDetailStat::R_Speed);
    return pb.GetStat(static_cast<PlayerStat>(stat));
}

// Serves as the sort order in SetAutoPosition, so it must be strict: a card compared with itself
// gives false. If stat_1 ties at 70 and stat_2 is 40 against 55, the second comparison yields 1
// and right goes first.
bool LineupSetInfo::GetCompareStatValue(const PlayerBase& left, const PlayerBase& right, int type, int step) {
    if (const AutoLineupsData* row = AutoLineupsTBL::GetData(type, step)) {
        const int stat1 = static_cast<int>(row->stat_1);
        if (int c = LargerFirst(GetCompare(left, stat1), GetCompare(right, stat1))) return c < 0;
        if (row->stat_2) {
            const int stat2 = static_cast<int>(*row->stat_2);
            if (int c = LargerFirst(GetCompare(left, stat2), GetCompare(right, stat2))) return c < 0;
        }
    }
    return left.playerTID() > right.playerTID();
}

bool LineupSetInfo::FindStartBatter(const PlayerBase& pb) {
    return !pb.isPitcher() && pb.batterPosition != PlayerPosition::ePP_SubB;
}
