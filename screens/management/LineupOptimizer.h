#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "screens/management/OptimizerData.h"

class PlayerBase;

// Builds a whole lineup from a set of cards by greedy rules: each choice sorts what is left by
// one stat and takes the best. Rankings of cards break ties by player id, highest first; the
// fielding turns take either of two entries with equal stats. The pools are consumed.
class LineupOptimizer {
  public:
    using Cards = std::vector<std::shared_ptr<PlayerBase>>;
    using Entries = std::vector<OptimizerData>;

    // From at least nine batters: the cleanup hitter (most power) bats fourth, the best runner of
    // the rest leads off, the two best eyes bat second and third, contact fills fifth to eighth
    // and the most power left sits on the bench. The nine chosen cards leave the pool. Returns
    // the entries as GetPositionOptimizer orders them, or nothing without nine.
    static std::optional<Entries> GetBatterOptimize(Cards& lstBatter);
    // Nine entries in batting order (index 8 the bench batter) get their positions, and come back
    // ordered C, CF, RF, SS, 3B, LF, 1B, 2B, bench; nothing unless there are nine.
    static std::optional<Entries> GetPositionOptimizer(Entries& lstPlayer);
    // The best pitching total starts (ePP_P, slot 0) and the next is the sub pitcher (ePP_SubP,
    // slot 1); nothing without two.
    static std::optional<Entries> GetPitcherOptimizer(Cards& lstPitcher);

    // Entry orders by one stat, highest first, no tie-break: true when left goes first.
    static bool GetCompareStatCatcher(const OptimizerData& l, const OptimizerData& r);
    static bool GetCompareStatSense(const OptimizerData& l, const OptimizerData& r);
    static bool GetCompareStatThrow(const OptimizerData& l, const OptimizerData& r);
    static bool GetCompareStatDefense(const OptimizerData& l, const OptimizerData& r);
    static bool GetCompareStatPower(const OptimizerData& l, const OptimizerData& r);
    // Player id, highest first.
    static bool GetCompareTID(const OptimizerData& l, const OptimizerData& r);
};
