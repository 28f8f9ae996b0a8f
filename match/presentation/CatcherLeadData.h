#pragma once
#include <array>
#include <memory>
#include <vector>

#include "match/presentation/CatcherPitchRandomData.h"
#include "match/situation/CatcherLeadSlotData.h"
#include "tables/Terms.h"

struct PlayerCatcherCompetenceData;
struct PlayerCatcherLeadData;

namespace Match {

class Player;

// What a catcher's lead is made with: a fixed number of suggestions (above 0), all strikes, and
// the carried pitch conditions.
struct CatcherLeadTerms {
    int pitchSlotCount = 0;
    bool isForceStrike = false;
    bool usePickPitch = false;
    Terms pitchTerms;  // each terms' own record, kept in place: a lead is made every pitch
};

// One set of the catcher's pitch suggestions for the coming pitch: how many from his competence,
// each a pitch of the pitcher's repertoire aimed at one of the four areas, a strike or a ball, and
// which the catcher comments on. No area is suggested more than twice, no pitch twice for one area.
class CatcherLeadData {
  public:
    CatcherLeadData(Player* catcher, Player* pitcher, Player* batter, CatcherLeadTerms terms = {});

    void SetData(Player* c, Player* p, Player* b, CatcherLeadTerms t);
    // A new set for the reroll over the same pool, its earlier removals kept.
    const std::vector<CatcherLeadSlotData>& Refresh();
    // 1 to 8 from the competence weights.
    int GetLeadCount() const;
    // The index whose weight catches a roll of 1 to 10000; 0 when none does.
    static int GetValueByProb(const int* prob, int count);
    // True when prob is at least a roll of 1 to 10000.
    static bool GetValueByProb(int prob);
    void SetSlot();
    // How many filled slots aim at dir.
    int GetDirValid(int dir) const;
    // The batter's fast ball, breaking ball and course LT, RT, LB, RB stats, as the comments read them.
    using BatterStats = std::array<float, 6>;
    BatterStats ReadBatterStats() const;
    // The comment on the kind of pitch: 1 when it is the kind this batter hits better.
    void SetBallType(CatcherLeadSlotData& slot, const BatterStats& stats) const;
    // The comment on the area: 0 the batter's weakest, 1 his strongest, 2 neither.
    void SetDirection(CatcherLeadSlotData& slot, const BatterStats& stats) const;

    Player* catcher = nullptr;
    Player* pitcher = nullptr;
    Player* batter = nullptr;
    const PlayerCatcherCompetenceData* competenceData = nullptr;
    const PlayerCatcherLeadData* leadData = nullptr;
    std::vector<CatcherLeadSlotData> slots;  // the filled ones
    int leadCount = 0;
    CatcherPitchRandomData pitchRandomData;
    CatcherLeadTerms terms;
};

}  // namespace Match
