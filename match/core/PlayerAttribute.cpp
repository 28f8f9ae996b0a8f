#include "match/core/PlayerAttribute.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/GameGlobal.h"
#include "match/core/Player.h"
#include "model/PlayerBase.h"
#include "tables/PitchConditionTypes.h"

void PlayerAttribute::Init(Match::Player* owner) {
    player = owner;
    const PlayerLevelData* level = owner && owner->playerBase ? owner->playerBase->levelData() : nullptr;
    pitchValue = level ? level->ballStat : std::vector<PlayerPitchStat>{};
}

void PlayerAttribute::RefreshAttributes() {
    const PlayerBase* card = player ? player->playerBase.get() : nullptr;
    const PlayerLevelData* level = card ? card->levelData() : nullptr;
    if (!level) return;
    for (const PlayerPitchStat& pitch : level->ballStat) {
        PlayerPitchStat* entry = Find(pitch.pitchTID);
        if (!entry) entry = &pitchValue.emplace_back(pitch.pitchTID);
        for (PitchStatType type : {PitchStatType::Control, PitchStatType::BallPower, PitchStatType::Velocity,
                                   PitchStatType::Movement})
            (*entry)[type] = card->GetPitchStat(pitch.pitchTID, type);
    }
}

float PlayerAttribute::GetStat(PlayerDetailStat type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type))
                                        : GameGlobal::Inst().minStatusLimit();
}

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

float PlayerAttribute::GetStaminaValue(StaminaType type) const {
    return player && player->playerBase ? static_cast<float>(player->playerBase->GetStat(type)) : 0.0f;
}

PlayerPitchStat* PlayerAttribute::Find(int pitchTID) {
    for (PlayerPitchStat& pitch : pitchValue)
        if (pitch.pitchTID == pitchTID) return &pitch;
    return nullptr;
}

const PlayerPitchStat* PlayerAttribute::GetPitch(int pitchTID) const {
    const PlayerPitchStat* pitch = const_cast<PlayerAttribute*>(this)->Find(pitchTID);
    if (!pitch) {
        engine::Log::Error("Not Exist Pitch : {0}", pitchTID);
        return nullptr;
    }
    return pitch->isValid() ? pitch : nullptr;
}

KindType PlayerAttribute::GetPitchKindType(int pitchTID) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    return pitch ? pitch->kindType() : KindType::None;
}

float PlayerAttribute::GetPitchStat(int pitchTID, PitchStatType type) const {
    const PlayerPitchStat* pitch = GetPitch(pitchTID);
    if (!pitch || type == PitchStatType::Max) return GameGlobal::Inst().minStatusLimit();
    return static_cast<float>((*pitch)[type]);
}

int PlayerAttribute::GetFirstPitchTID() const {
    for (const PlayerPitchStat& pitch : pitchValue)
        if (pitch.isValid()) return pitch.pitchTID;
    return 0;
}

int PlayerAttribute::GetRandomPitchTID() const {
    if (pitchValue.empty()) return 0;
    return pitchValue[engine::Random::Range(0, static_cast<int>(pitchValue.size()))].pitchTID;
}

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
