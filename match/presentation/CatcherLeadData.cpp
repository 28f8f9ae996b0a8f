/*
 * Rolls a catcher's pitch suggestions from his table rows. SetData looks up the rows by his
 * competence and lead stats, rebuilds the pool from the pitcher's repertoire and ends in SetSlot,
 * which fills the slots one by one; Refresh rolls a new count and fills them again from the pool
 * as it stands. Slots the catcher comments on are also judged against the batter's stats.
 */
#include "match/presentation/CatcherLeadData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/SmallStableSort.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "model/PlayerBase.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerCatcherCompetenceTBL.h"
#include "tables/PlayerCatcherLeadTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/StatUnit.h"

namespace Match {

namespace {

constexpr int kRollMax = 10000;

// The upper bound is exclusive, hence the +1: rolls run from 1 to 10000.
int Roll() { return engine::Random::Range(1, kRollMax + 1); }

// Each as PlayerAttribute::GetStat gives it (0 without an attribute), in one walk over the card's layers.
template <size_t N>
std::array<float, N> Stats(const Player* player, const std::array<PlayerDetailStat, N>& types) {
    std::array<float, N> stats{};
    const PlayerAttribute* attribute = player ? player->playerAttribute.get() : nullptr;
    if (!attribute) return stats;
    const PlayerBase* card = attribute->player ? attribute->player->playerBase.get() : nullptr;
    if (!card) {
        // An attribute without a card gives the lower status limit for each stat, unlike the zeros
        // returned when there is no attribute at all.
        stats.fill(GameGlobal::Inst().minStatusLimit());
        return stats;
    }
    const auto sums = card->GetDetailStats(types);
    for (size_t i = 0; i < N; ++i) stats[i] = static_cast<float>(sums[i]);
    return stats;
}

}  // namespace

CatcherLeadData::CatcherLeadData(Player* c, Player* p, Player* b, CatcherLeadTerms t) {
    SetData(c, p, b, std::move(t));
}

void CatcherLeadData::SetData(Player* c, Player* p, Player* b, CatcherLeadTerms t) {
    catcher = c;
    pitcher = p;
    batter = b;
    terms = std::move(t);
    const auto [competence, lead] =
        Stats(catcher, std::array{PlayerDetailStat::B_Competence, PlayerDetailStat::B_Lead});
    competenceData = PlayerCatcherCompetenceTBL::GetData(static_cast<int>(competence));
    leadData = PlayerCatcherLeadTBL::GetData(static_cast<int>(lead));
    // GetLeadCount reads competenceData, so this has to come after the lookup above.
    leadCount = terms.pitchSlotCount > 0 ? terms.pitchSlotCount : GetLeadCount();
    pitchRandomData.pitchDatas.clear();
    if (pitcher && pitcher->playerAttribute) {
        const auto& stats = pitcher->playerAttribute->PitchStat();
        pitchRandomData.pitchDatas.reserve(stats.size());
        for (const PlayerPitchStat& stat : stats) pitchRandomData.Add(stat);
    }
    SetSlot();
}

const std::vector<CatcherLeadSlotData>& CatcherLeadData::Refresh() {
    leadCount = GetLeadCount();
    SetSlot();
    return slots;
}

int CatcherLeadData::GetLeadCount() const {
    if (!competenceData) return 1;
    // The index counts from 0, so index 0 means one suggestion.
    return GetValueByProb(competenceData->countProb.data(), PlayerCatcherCompetenceData::maxCount) + 1;
}

int CatcherLeadData::GetValueByProb(const int* prob, int count) {
    const int r = Roll();
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        // A weight of 0 or less can't be picked and takes no share of the range.
        if (prob[i] <= 0) continue;
        // With weights 3000, 5000 and 2000, a roll of 3001 passes the first (sum is now 3000) and
        // falls within 3001 to 8000, giving index 1. If the weights add up to 9000, a roll of 9500
        // matches none and gives 0.
        if (sum < r && r <= sum + prob[i]) return i;
        sum += prob[i];
    }
    return 0;
}

// A prob of 0 never succeeds and 10000 always does.
bool CatcherLeadData::GetValueByProb(int prob) { return prob >= Roll(); }

void CatcherLeadData::SetSlot() {
    slots.clear();
    // The terms may ask for more than maxCount; the cap bounds i, which indexes ballProb and
    // slotData below.
    const int count = std::min(leadCount, PlayerCatcherCompetenceData::maxCount);
    slots.reserve(std::max(count, 0));
    // Read at the first comment, once: nothing in a lead changes the batter's layers.
    std::optional<BatterStats> batterStats;
    for (int i = 0; i < count; ++i) {
        // A ballProb of 3000 makes rolls 1 to 3000 a ball and the rest a strike. Forced strikes
        // and a missing competence row skip the roll.
        const bool isStrike = terms.isForceStrike || !competenceData || Roll() > competenceData->ballProb[i];
        const LeadSlotData* leadSlot = leadData ? &leadData->slotData[i] : nullptr;
        const bool isDetect = leadSlot && leadSlot->IsDetect(Roll());
        const PitchStatType kind = leadSlot ? leadSlot->ChoosePitchStat(Roll()) : PitchStatType::Control;
        PlayerPitchStat stat;
        int dir = -1;
        if (!pitchRandomData.GetPitchStat(kind, stat, dir)) {
            engine::Log::Error("Error Random PitchStat");
            // The slots filled so far are kept, so the set can be shorter than leadCount or even
            // empty.
            return;
        }
        CatcherLeadSlotData& slot = slots.emplace_back();
        slot.Set(isStrike, isDetect, stat, dir, leadData ? leadData->minSpeed : 0);
        if (isDetect) {
            if (!batterStats) batterStats = ReadBatterStats();
            SetBallType(slot, *batterStats);
            SetDirection(slot, *batterStats);
        }
        // The slot just added is counted, so the second one for an area takes that area out of the
        // pool and a third can't be drawn in this set. The removal outlasts the set, because only
        // SetData refills the pool.
        if (GetDirValid(dir) >= 2) pitchRandomData.Remove(dir);
    }
}

int CatcherLeadData::GetDirValid(int dir) const {
    return static_cast<int>(std::count_if(
        slots.begin(), slots.end(), [dir](const CatcherLeadSlotData& s) { return s.direction == dir; }));
}

CatcherLeadData::BatterStats CatcherLeadData::ReadBatterStats() const {
    using D = PlayerDetailStat;
    return Stats(batter, std::array{D::B_FastBall, D::B_BreakingBall, D::B_CourceLT, D::B_CourceRT,
                                    D::B_CourceLB, D::B_CourceRB});
}

void CatcherLeadData::SetBallType(CatcherLeadSlotData& slot, const BatterStats& stats) const {
    const PlayerDefinePitch* define = PlayerDefinePitchTBL::GetData(slot.pitchStat.pitchTID);
    if (!define) return;
    const float fast = stats[0];
    const float breaking = stats[1];
    const bool fastBall = define->isFastBall();
    // A tie goes to the fast ball: with both stats at 50, a fast ball gets 1 and a breaking ball
    // 0.
    slot.detect[static_cast<int>(DetectType::Ball)] =
        (fastBall && fast >= breaking) || (!fastBall && fast < breaking);
}

void CatcherLeadData::SetDirection(CatcherLeadSlotData& slot, const BatterStats& stats) const {
    std::array<std::pair<float, int>, 4> courses{
        {{stats[2], 0}, {stats[3], 1}, {stats[4], 2}, {stats[5], 3}}};
    // The sort is stable, so equal stats keep the order LT, RT, LB, RB. With 40, 70, 40 and 55 the
    // weakest is LT (0) and the strongest RT (1); a slot aimed at LB gets 2 although it ties for
    // weakest.
    SmallStableSort(courses.begin(), courses.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
    const int minDir = courses.front().second;
    const int maxDir = courses.back().second;
    int& comment = slot.detect[static_cast<int>(DetectType::Direction)];
    comment = slot.direction == minDir ? 0 : slot.direction == maxDir ? 1 : 2;
}

}  // namespace Match
