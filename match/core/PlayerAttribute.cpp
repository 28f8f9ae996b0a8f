/*
 * Turns a card's stats into the values that the simulation's actor and the pitch lookups read.
 * Init binds the player and takes the repertoire of its level row; the two-argument form also
 * binds the actor attributes. That binding has to come before RefreshAttributes, as the batter,
 * runner and defender refreshes do nothing without it, while the pitcher refresh updates the
 * repertoire instead. Lookups of a pitch's kind and stats go through GetPitch and fall back to a
 * neutral value when it returns null.
 */
#include "match/core/PlayerAttribute.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "match/core/MatchUtility.h"
#include "match/core/Player.h"
#include "match/sim/actors/ActorAttribute.h"
#include "model/PlayerBase.h"
#include "tables/GameGlobal.h"
#include "tables/PitchConditionTypes.h"
#include "tables/PlayerCatcherCompetenceTBL.h"

using A = Zelt::Mechanism::ActorAttributeType;

void PlayerAttribute::Init(Match::Player* owner) {
    player = owner;
    // No owner, no card and no level row all end the same way, with an empty repertoire.
    const PlayerLevelData* level = owner && owner->playerBase ? owner->playerBase->levelData() : nullptr;
    pitchValue = level ? level->ballStat : std::vector<PlayerPitchStat>{};
}

void PlayerAttribute::Init(Match::Player* owner, Zelt::Mechanism::ActorAttribute* attrib) {
    // The one-argument Init leaves actorAttrib as it was, so binding a player alone does not
    // detach an earlier actor.
    Init(owner);
    actorAttrib = attrib;
}

void PlayerAttribute::RefreshAttributes() {
    RefreshAttributes_Batter();
    RefreshAttributes_Runner();
    RefreshAttributes_Pitcher();
    RefreshAttributes_Defender();
}

void PlayerAttribute::RefreshAttributes_Batter() {
    if (actorAttrib) actorAttrib->SetAttrib(A::B_ChaseAccelRate, Ratio(PlayerDetailStat::B_BattingEye));
}

void PlayerAttribute::RefreshAttributes_Runner() {
    if (!actorAttrib) return;
    const float speed = Ratio(PlayerDetailStat::R_Speed);
    for (A type : {A::R_Default_Speed, A::R_Default_SlidingJudge, A::R_Default_StealBase_SlidingJudge})
        actorAttrib->SetAttrib(type, speed);
    const float sense = Ratio(PlayerDetailStat::B_StealSense);
    // Walks the enum by number, both ends included. An attribute inserted between these two
    // enumerators is therefore set from the steal sense too, and reordering them changes what is
    // written.
    for (int type = static_cast<int>(A::R_AddRun_Spurt);
         type <= static_cast<int>(A::R_AddStat_Steal_DelayTime); ++type)
        actorAttrib->SetAttrib(static_cast<A>(type), sense);
}

void PlayerAttribute::RefreshAttributes_Defender() {
    if (!actorAttrib) return;
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    if (card) {
        // Position stats are stored as hundredths, so 80 becomes 0.8. They skip the stat-limit
        // ratio used for the speeds and throws.
        actorAttrib->SetPositionStat(A::D_Position, card->GetPositionStat(player->position()) * 0.01f);
        actorAttrib->SetPositionStat(A::C_Position, card->GetPositionStat(PlayerPosition::ePP_C) * 0.01f);
        // Every card gets its block chance: any of them may be moved behind the plate.
        const auto competence = static_cast<int>(std::lround(GetStat(PlayerDetailStat::B_Competence)));
        // The competence stat is rounded to a whole number because it is the table key. The row
        // holds ten-thousandths: a blocking value of 2500 becomes 0.25, and a competence without a
        // row gives 0.
        const PlayerCatcherCompetenceData* row = PlayerCatcherCompetenceTBL::Inst().dicData.Find(competence);
        actorAttrib->SetPositionStat(A::Catcher_Block_Probability, row ? row->blocking / 10000.0f : 0.0f);
    }
    // These two also run without a card; GetStat then returns the lowest stat, so the ratios come
    // out as 0.
    RefreshDefenseSpeed();
    RefreshDefenseThrow();
}

void PlayerAttribute::RefreshDefenseSpeed() {
    if (!actorAttrib) return;
    const float stability = Ratio(PlayerDetailStat::D_STABILITY);
    actorAttrib->SetAttrib(A::Safe_Zone_Speed, stability);
    actorAttrib->SetAttrib(A::Safe_Zone_Start_Speed, stability);
    const float decision = Ratio(PlayerDetailStat::D_DECISION);
    for (A type :
         {A::Tough_Zone_Speed, A::Tough_Zone_Start_Speed, A::Dynamic_Zone_Speed, A::Dynamic_Zone_Start_Speed,
          A::Full_Speed_Reach_Dist, A::Tough_Zone_Chance, A::Dynamic_Zone_Chance})
        actorAttrib->SetAttrib(type, decision);
    // The fence delay follows stability like the safe zone, not the decision stat used just above.
    actorAttrib->SetAttrib(A::Fence_Play_Delay, stability);
}

void PlayerAttribute::RefreshDefenseThrow() {
    if (!actorAttrib) return;
    actorAttrib->SetAttrib(A::Base_Throw_Speed_KPH, Ratio(PlayerDetailStat::D_THROW_SPEED));
    const float balance = Ratio(PlayerDetailStat::D_THROW_BALANCE);
    // Another inclusive walk over enum values: everything from Throw_Speed_Deviation to
    // Throw_CancelDelay_Probability takes the balance ratio, so the enumerators' order matters
    // here as well.
    for (int type = static_cast<int>(A::Throw_Speed_Deviation);
         type <= static_cast<int>(A::Throw_CancelDelay_Probability); ++type)
        actorAttrib->SetAttrib(static_cast<A>(type), balance);
}

float PlayerAttribute::Ratio(PlayerDetailStat type) const { return MatchUtility::Ratio_Stat(GetStat(type)); }

// Needs a card and a level row but no actor attributes. It overwrites the four stats of each pitch
// with what the card reports, matching entries by pitch id rather than by position.
void PlayerAttribute::RefreshAttributes_Pitcher() {
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    const PlayerLevelData* level = card ? card->levelData() : nullptr;
    if (!level) return;
    for (const PlayerPitchStat& pitch : level->ballStat) {
        PlayerPitchStat* entry = Find(pitch.pitchTID);
        // Adding an entry can move the others in memory, so entry is looked up afresh for each
        // pitch and not kept across rounds.
        if (!entry) entry = &pitchValue.emplace_back(pitch.pitchTID);
        for (PitchStatType type : {PitchStatType::Control, PitchStatType::BallPower, PitchStatType::Velocity,
                                   PitchStatType::Movement})
            (*entry)[type] = card->GetPitchStat(pitch.pitchTID, type);
    }
}

// Without a card the lowest allowed stat stands in, which keeps later ratios at the bottom of the
// scale.
float PlayerAttribute::GetStat(PlayerDetailStat type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type))
                                        : GameGlobal::Inst().minStatusLimit();
}

// Summary stats are built from the detailed ones: some pass two details through Mean, others take
// a single detail. A kind with no case here reads as the lowest allowed stat.
float PlayerAttribute::GetStat(PlayerStat type) const {
    using D = PlayerDetailStat;
    switch (type) {
        case PlayerStat::B_Contact:
            return Mean(D::B_FastBall, D::B_BreakingBall);
        case PlayerStat::B_Power:
            return GetStat(D::B_Power);
        case PlayerStat::B_BattingEye:
            return GetStat(D::B_BattingEye);
        case PlayerStat::B_Catcher:
            return Mean(D::B_Competence, D::B_Lead);
        case PlayerStat::D_Defense:
            return Mean(D::D_STABILITY, D::D_DECISION);
        case PlayerStat::D_Throw:
            return Mean(D::D_THROW_SPEED, D::D_THROW_BALANCE);
        case PlayerStat::R_Sense:
            return GetStat(D::B_StealSense);
        case PlayerStat::R_Stamina:
            return GetStat(D::R_StaminaBase);
        case PlayerStat::P_Mental:
            return Mean(D::P_Command_Normal, D::P_Command_Crisis);
        default:
            return GameGlobal::Inst().minStatusLimit();
    }
}

// Falls back to 0 without a card, not to the lowest stat limit that GetStat uses.
float PlayerAttribute::GetStaminaValue(StaminaType type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type)) : 0.0f;
}

// Returns the first entry with this id, as a pointer into pitchValue that is good only until the
// repertoire is replaced or grows.
PlayerPitchStat* PlayerAttribute::Find(int pitchTID) {
    for (PlayerPitchStat& pitch : pitchValue)
        if (pitch.pitchTID == pitchTID) return &pitch;
    return nullptr;
}

const PlayerPitchStat* PlayerAttribute::GetPitch(int pitchTID) const {
    // The cast only lets this const method share Find, which changes nothing itself.
    const PlayerPitchStat* pitch = const_cast<PlayerAttribute*>(this)->Find(pitchTID);
    if (!pitch) {
        engine::Log::Error("Not Exist Pitch : {0}", pitchTID);
        return nullptr;
    }
    // An unknown id is logged as an error above, whereas a known but invalid pitch gives null
    // silently.
    return pitch->isValid() ? pitch : nullptr;
}

KindType PlayerAttribute::GetPitchKindType(int pitchTID) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    return pitch ? pitch->kindType() : KindType::None;
}

float PlayerAttribute::GetPitchStat(int pitchTID, PitchStatType type) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    // Max marks the end of the stat kinds and is no index into the pitch, so it is turned away
    // before the lookup below.
    if (!pitch || type == PitchStatType::Max) return GameGlobal::Inst().minStatusLimit();
    return static_cast<float>((*pitch)[type]);
}

// Takes the first valid entry in repertoire order; 0 means there is none.
int PlayerAttribute::GetFirstPitchTID() const {
    for (const PlayerPitchStat& pitch : pitchValue)
        if (pitch.isValid()) return pitch.pitchTID;
    return 0;
}

int PlayerAttribute::GetRandomPitchTID() const {
    if (pitchValue.empty()) return 0;
    // The index relies on Range leaving out its upper bound, since size() itself lies one past the
    // last entry.
    return pitchValue[engine::Random::Range(0, static_cast<int>(pitchValue.size()))].pitchTID;
}

// The four comparators sort ascending, weakest pitch first. The strict less-than matters:
// std::sort requires that equal elements compare false both ways.
bool PlayerAttribute::SortByControl(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.control() < b.control();
}

bool PlayerAttribute::SortByBallPower(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.ballPower() < b.ballPower();
}

bool PlayerAttribute::SortByVelocity(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.velocity() < b.velocity();
}

bool PlayerAttribute::SortByMovement(const PlayerPitchStat& a, const PlayerPitchStat& b) {
    return a.movement() < b.movement();
}

// Picks a point in the middle third of the zone both ways. A zone 0.6 wide and 0.6 high with its
// bottom at 0.5 gives x from -0.1 to 0.1 and y from 0.7 to 0.9.
engine::Vector2 PlayerAttribute::GetRandomPitchPos(bool) {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    return {engine::Random::Range(-zone.width / 6.0f, zone.width / 6.0f),
            engine::Random::Range(zone.yMin() + zone.height / 3.0f, zone.yMin() + zone.height * 2.0f / 3.0f)};
}
