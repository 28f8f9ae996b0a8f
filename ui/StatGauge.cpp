/*
 * Stateless helpers for the stat screens: each works from its arguments and, where needed, the
 * global settings and tables, and keeps nothing between calls.
 */
#include "ui/StatGauge.h"

#include "foundation/GameSetting.h"
#include "match/flow/GameUtil.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/GameGlobal.h"
#include "tables/StatColorTBL.h"

namespace {

constexpr int kGainFormat = 901064;

}  // namespace

std::shared_ptr<PlayerBase> StatGauge::NextLevel(const PlayerBase* pBase) {
    if (!pBase) return nullptr;
    // The level is raised on a clone, so the caller's card stays as it was: a card at level 5
    // gives a new one at 6. No upper limit is applied here.
    std::shared_ptr<PlayerBase> next = pBase->Clone();
    next->SetLevel(pBase->level + 1);
    return next;
}

std::string StatGauge::GainText(int gain) {
    return gain > 0 ? Manage::Utility::GetStringFormat(kGainFormat, gain) : std::string();
}

engine::Color StatGauge::BarColor(int value) {
    const StatColorData* row = StatColorTBL::GetData(value);
    return row ? engine::Color{row->r, row->g, row->b, 1.0f} : engine::Color::white();
}

float StatGauge::maxStatusLimit() { return GameGlobal::Inst().maxStatusLimit(); }

int StatGauge::Velocity(int kmh) {
    return GameSetting::isMph() ? GameUtil::ConvertMileToKM(static_cast<float>(kmh)) : kmh;
}
