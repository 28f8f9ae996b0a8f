/*
 * Picks lineups greedily: a card or entry taken by one choice is out of reach of the later ones,
 * so the order of the tables below decides the result as much as the stats do. GetBatterOptimize
 * draws nine cards by batting role and passes them to GetPositionOptimizer, which deals out the
 * fielding positions. GetPitcherOptimizer uses the same TakeBest step for its two cards. Nothing
 * is kept between calls; the work happens in the caller's vectors, which shrink on the way.
 */
#include "screens/management/LineupOptimizer.h"

#include <algorithm>

#include "model/PlayerBase.h"
#include "tables/PlayerPitchStat.h"
#include "tables/StatUnit.h"

namespace {

using Cards = LineupOptimizer::Cards;
using Entries = LineupOptimizer::Entries;

// Eight fielders plus the bench batter, whose slot 8 is therefore the last index.
constexpr int kBatters = 9;
constexpr int kBench = 8;

// An entry without a card counts as 0, so it ranks behind any positive stat.
int Stat(const OptimizerData& d, PlayerStat stat) { return d.playerBase ? d.playerBase->GetStat(stat) : 0; }

int PitchingTotal(const PlayerBase& card) {
    int total = 0;
    for (PitchStatType type :
         {PitchStatType::Control, PitchStatType::BallPower, PitchStatType::Velocity, PitchStatType::Movement})
        total += card.GetPitchStat(card.playerTID(), type);
    return total;
}

// Takes the pool's best card by `value`, ties to the higher player id; null for an empty pool.
template <typename Value>
std::shared_ptr<PlayerBase> TakeBest(Cards& pool, Value value) {
    // The comparison says "better" where min_element expects "less", so the minimum is the best
    // card. With values 80, 95, 95 and ids 10, 11, 12, the card with id 12 is taken.
    auto best = std::min_element(pool.begin(), pool.end(), [&](const auto& l, const auto& r) {
        const int lv = value(*l), rv = value(*r);
        return lv != rv ? lv > rv : l->playerTID() > r->playerTID();
    });
    if (best == pool.end()) return nullptr;
    // Copied out before the erase, which invalidates the iterator and drops the pool's own
    // reference.
    std::shared_ptr<PlayerBase> card = *best;
    pool.erase(best);
    return card;
}

auto ByStat(PlayerStat stat) {
    return [stat](const PlayerBase& card) { return card.GetStat(stat); };
}

}  // namespace

std::optional<Entries> LineupOptimizer::GetBatterOptimize(Cards& lstBatter) {
    Entries entries(kBatters);
    struct Choice {
        int index;
        PlayerStat stat;
    };
    // Listed by priority, not by batting slot: index 3 gets first pick of the power hitters, and
    // the bench chooses from what the other eight left.
    constexpr Choice order[] = {
        {3, PlayerStat::B_Power},      {0, PlayerStat::R_Sense},   {1, PlayerStat::B_BattingEye},
        {2, PlayerStat::B_BattingEye}, {4, PlayerStat::B_Contact}, {5, PlayerStat::B_Contact},
        {6, PlayerStat::B_Contact},    {7, PlayerStat::B_Contact}, {kBench, PlayerStat::B_Power}};
    for (const Choice& choice : order) {
        std::shared_ptr<PlayerBase> card = TakeBest(lstBatter, ByStat(choice.stat));
        // Cards taken before the pool ran dry are not put back, so a failed call still leaves it
        // emptied.
        if (!card) return std::nullopt;
        entries[choice.index] = OptimizerData(std::move(card), PlayerPosition::None, choice.index);
    }
    entries[kBench].position = PlayerPosition::ePP_SubB;
    return GetPositionOptimizer(entries);
}

std::optional<Entries> LineupOptimizer::GetPositionOptimizer(Entries& lstPlayer) {
    if (static_cast<int>(lstPlayer.size()) != kBatters) return std::nullopt;
    // The bench entry and the eight fielders are copied before the clear. The caller's list ends
    // up empty, except when its size was wrong and it was left alone.
    OptimizerData bench = lstPlayer[kBench];
    bench.position = PlayerPosition::ePP_SubB;
    Entries pool(lstPlayer.begin(), lstPlayer.begin() + kBench);
    lstPlayer.clear();
    using Compare = bool (*)(const OptimizerData&, const OptimizerData&);
    struct Turn {
        Compare compare;
        PlayerPosition position;
    };
    // The last turn needs no comparison, since seven of the eight fielders are gone and one entry
    // remains.
    const Turn turns[] = {
        {GetCompareStatCatcher, PlayerPosition::ePP_C}, {GetCompareStatSense, PlayerPosition::ePP_CF},
        {GetCompareStatThrow, PlayerPosition::ePP_RF},  {GetCompareStatDefense, PlayerPosition::ePP_SS},
        {GetCompareStatThrow, PlayerPosition::ePP_3B},  {GetCompareStatDefense, PlayerPosition::ePP_LF},
        {GetCompareStatPower, PlayerPosition::ePP_1B},  {nullptr, PlayerPosition::ePP_2B}};
    Entries result;
    for (const Turn& turn : turns) {
        if (pool.empty()) break;
        // Sorted again each turn because the stat changes. The sort is stable, so entries with
        // equal stats keep the order left by the turn before.
        if (turn.compare) std::stable_sort(pool.begin(), pool.end(), turn.compare);
        OptimizerData entry = pool.front();
        pool.erase(pool.begin());
        entry.position = turn.position;
        // The result runs by position, so a place in it no longer tells the batting order; that
        // stays in the index each entry was built with.
        result.push_back(std::move(entry));
    }
    result.push_back(std::move(bench));
    if (static_cast<int>(result.size()) != kBatters) return std::nullopt;
    return result;
}

std::optional<Entries> LineupOptimizer::GetPitcherOptimizer(Cards& lstPitcher) {
    Entries entries;
    for (auto [position, index] :
         {std::pair{PlayerPosition::ePP_P, 0}, std::pair{PlayerPosition::ePP_SubP, 1}}) {
        std::shared_ptr<PlayerBase> card = TakeBest(lstPitcher, PitchingTotal);
        if (!card) return std::nullopt;
        entries.emplace_back(std::move(card), position, index);
    }
    return entries;
}

// Strictly greater, as the sort requires: with >= two equal entries would each claim to go first,
// which breaks std::stable_sort's ordering rule.
bool LineupOptimizer::GetCompareStatCatcher(const OptimizerData& l, const OptimizerData& r) {
    return Stat(l, PlayerStat::B_Catcher) > Stat(r, PlayerStat::B_Catcher);
}

bool LineupOptimizer::GetCompareStatSense(const OptimizerData& l, const OptimizerData& r) {
    return Stat(l, PlayerStat::R_Sense) > Stat(r, PlayerStat::R_Sense);
}

bool LineupOptimizer::GetCompareStatThrow(const OptimizerData& l, const OptimizerData& r) {
    return Stat(l, PlayerStat::D_Throw) > Stat(r, PlayerStat::D_Throw);
}

bool LineupOptimizer::GetCompareStatDefense(const OptimizerData& l, const OptimizerData& r) {
    return Stat(l, PlayerStat::D_Defense) > Stat(r, PlayerStat::D_Defense);
}

bool LineupOptimizer::GetCompareStatPower(const OptimizerData& l, const OptimizerData& r) {
    return Stat(l, PlayerStat::B_Power) > Stat(r, PlayerStat::B_Power);
}

bool LineupOptimizer::GetCompareTID(const OptimizerData& l, const OptimizerData& r) {
    const int lt = l.playerBase ? l.playerBase->playerTID() : 0;
    const int rt = r.playerBase ? r.playerBase->playerTID() : 0;
    return lt > rt;
}
