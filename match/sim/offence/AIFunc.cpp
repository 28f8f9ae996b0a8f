#include "match/sim/offence/AIFunc.h"

#include <algorithm>
#include <cmath>

#include "match/sim/actors/Actor.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;

// The runner of an offence slot: 0 the batter-runner, 1-3 the runners who started on first to third.
RunnerAI* SlotRunner(int slot) {
    return Instance::GetRunner(static_cast<P>(static_cast<int>(P::ePP_BATTER) + slot));
}

bool IsRunningOrReturning(const RunnerAI& runner) {
    return runner.runState >= runDirection::RunTo1B && runner.runState <= runDirection::Return3B;
}

}  // namespace

void AIFunc::OnEnterPitchAndSteal() {}
void AIFunc::SetAILeadPosition(int) {}
void AIFunc::OnPitcherThrowMotionStart(bool) {}
void AIFunc::SetBatterHitStep(batter_hitstep, bool) {}
void AIFunc::FakeStealAction() {}
void AIFunc::SetRunnerRunStep(RunnerAI*, runner_runstep) {}
void AIFunc::SetBatterOnWildPitch() {}
void AIFunc::OnBaseOnBalls(bool) {}
void AIFunc::SetRunnerLeadReturn() {}
void AIFunc::SwitchBatterToRunnerParts() {
    if (Actor* batter = Instance::GetActor(P::ePP_BATTER)) batter->SwitchBatter2RunnerParts();
}
void AIFunc::OnHomerun() {}
void AIFunc::OnGroundDouble() {}
void AIFunc::OnTurnEnd() {}
void AIFunc::OnChangeInning() {}
void AIFunc::OnStrikeOut() {}

bool AIFunc::IsRunnerTurnEnd() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER();
        info && (info->hitResult == HitResult::Foul || info->hitResult == HitResult::BuntOut))
        return true;
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = SlotRunner(slot);
            runner && !runner->isOut && IsRunningOrReturning(*runner))
            return false;
    return true;
}
RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType, bool) { return nullptr; }
int AIFunc::GetRunnerCount(RunnerCountType type) {
    const bool withBatter = type == RunnerCountType::alive_include_batter || type == RunnerCountType::dead ||
                            type == RunnerCountType::score;
    int count = 0;
    for (int slot = withBatter ? 0 : 1; slot < 4; ++slot) {
        const RunnerAI* runner = SlotRunner(slot);
        if (!runner) continue;
        switch (type) {
            case RunnerCountType::normal:
                ++count;
                break;
            case RunnerCountType::alive:
            case RunnerCountType::alive_include_batter:
                count += !runner->isOut && !runner->isScore;
                break;
            case RunnerCountType::dead:
                count += runner->isOut;
                break;
            case RunnerCountType::score:
                count += runner->isScore;
                break;
            case RunnerCountType::running:
                count += IsRunningOrReturning(*runner);
                break;
        }
    }
    return count;
}

namespace {

// A rate's grid cell and its spare cell one further out.
void Cell(float rate, int& cell, int& spare) {
    if (rate > 1) {
        cell = 2;
        spare = 3;
    } else if (rate < 0) {
        cell = 0;
        spare = -1;
    } else {
        cell = spare = std::clamp(static_cast<int>(rate * 3), 0, 2);
    }
}

float SnapNearZero(float rate) { return rate > -0.15f && rate < 0 ? 0.0f : rate; }

}  // namespace

void AIFunc::GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate,
                                   float& yRate) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const engine::Rect zone = info ? info->StrikeZoneSize() : InfoContainer().StrikeZoneSize();
    const float w = zone.width, h = zone.height;
    xRate = Pos.x > 0 ? (Pos.x + (w + 0.2f) * 0.5f) / (w + 0.2f) : SnapNearZero((Pos.x + w * 0.5f) / w);
    const float m = zone.y + h * 0.5f + 0.1f;
    yRate = Pos.y > m ? (Pos.y - m + (h + 0.25f) * 0.5f) / (h + 0.25f)
                      : SnapNearZero((Pos.y - m + (h + 0.15f) * 0.5f) / (h + 0.15f));
    int column = 0, spareColumn = 0, row = 0, spareRow = 0;
    Cell(xRate, column, spareColumn);
    Cell(yRate, row, spareRow);
    nMotion = GetCatchPos(GetCatcherMotionNo(column, row));
    bool outside = xRate < 0 || xRate > 1 || yRate < 0 || yRate > 1;
    nMotionEx = outside ? GetCatchPos(GetCatcherMotionNo(spareColumn, spareRow)) : nMotion;
}

int AIFunc::GetCatcherMotionNo(int x, int y) {
    static constexpr int kGrid[5][5] = {
        {17, 17, 16, 15, 15},  // below the zone
        {17, 9, 8, 7, 15},     // low
        {14, 6, 5, 4, 13},     // middle
        {12, 3, 2, 1, 10},     // high
        {12, 12, 11, 10, 10},  // above the zone
    };
    if (x < -1 || x > 3 || y < -1 || y > 3) return 1;
    return kGrid[y + 1][x + 1];
}

int AIFunc::GetCatchPos(int motion) { return motion >= 1 && motion <= 17 ? motion : 5; }

float AIFunc::GetCatcherCatchMotionTime(int motion) {
    int frames = 30;
    if (motion >= 1 && motion <= 9) frames = 17;
    switch (motion) {
        case 10:
            frames = 30;
            break;
        case 11:
            frames = 31;
            break;
        case 12:
            frames = 34;
            break;
        case 13:
        case 14:
            frames = 36;
            break;
        case 15:
            frames = 48;
            break;
        case 16:
            frames = 51;
            break;
        case 17:
            frames = 47;
            break;
        default:
            break;
    }
    return frames / 60.0f;
}

void AIFunc::GetFramingRate(float rateX, float rateY, float& framingX, float& framingY) {
    framingX = rateX > 0.7f ? rateX - 0.04f : (rateX < 0.2f ? rateX + 0.04f : rateX);
    framingY = rateY > 0.6f ? rateY - 0.04f : (rateY < 0.1f ? rateY + 0.04f : rateY);
}

}  // namespace Zelt::Mechanism
