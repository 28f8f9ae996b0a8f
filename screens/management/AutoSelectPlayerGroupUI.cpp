/*
 * Runs the picks on one counter, step, which goes on from 9 to 10 when the page turns from batters
 * to pitchers. Refresh draws the current step with the candidates from GetSelectPlayer; a tap
 * comes back through OnSelectCard, which records the pick, advances the step and refreshes again.
 * lstSelect keeps the picks in order, both to hold picked cards out of later pools and to become
 * the lineup handed to info at the end.
 */
#include "screens/management/AutoSelectPlayerGroupUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/PlayerBase.h"
#include "screens/management/AutoSelectItemUI.h"
#include "screens/management/GuideText.h"
#include "screens/management/LineupSetInfo.h"
#include "tables/AutoLineupsTBL.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr std::size_t kCandidates = 3;

}  // namespace

void AutoSelectPlayerGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void AutoSelectPlayerGroupUI::Apply(LineupSetInfo* setInfo) {
    info = setInfo;
    step = 1;
    page = Page::Batter;
    lstSelect.clear();
    UIUtil::SetText(label_Text.get(), std::string_view());
    Refresh();
}

void AutoSelectPlayerGroupUI::Refresh() {
    UIUtil::SetText(label_Text.get(), std::string_view());
    if (page == Page::Batter) {
        if (step <= 8)
            UIUtil::SetTextFormat(label_Title.get(), 901153, step);
        else
            UIUtil::SetText(label_Title.get(), 901154);
        // The text id is descBatter plus the step: 901155 for step 1 up to 901163 for step 9.
        GuideText::Type(tween_Text.get(), label_Text.get(), Manage::Utility::GetString(descBatter + step));
    } else {
        UIUtil::SetText(label_Title.get(), step <= 10 ? 901164 : 901165);
        GuideText::Type(tween_Text.get(), label_Text.get(),
                        Manage::Utility::GetString(step <= 10 ? 901166 : 901167));
    }
    // Hiding the items first keeps cards of the previous step off the page when this step has
    // fewer candidates or no table row.
    for (const engine::Handle<AutoSelectItemUI>& item : items)
        if (AutoSelectItemUI* ui = item.get()) ui->SetActive(false);
    const AutoLineupsData* row = AutoLineupsTBL::GetData(static_cast<int>(page), step);
    if (!row) return;
    const std::vector<std::shared_ptr<PlayerBase>> candidates = GetSelectPlayer();
    for (std::size_t i = 0; i < items.size() && i < candidates.size(); ++i) {
        AutoSelectItemUI* ui = items[i].get();
        if (!ui) continue;
        ui->Apply(candidates[i], *row);
        ui->onSelectCard = [this](const std::shared_ptr<PlayerBase>& pb) { OnSelectCard(pb); };
    }
}

std::vector<std::shared_ptr<PlayerBase>> AutoSelectPlayerGroupUI::GetSelectPlayer() const {
    if (!info) return {};
    std::vector<std::shared_ptr<PlayerBase>> pool =
        page == Page::Batter ? info->GetHaveBatter() : info->GetHavePitcher();
    // Picks are matched by shared pointer, so it is the same card object that is held back. The
    // pool is a local list, and erasing or sorting here does not touch lstSelect.
    std::erase_if(pool, [&](const auto& c) {
        return std::find(lstSelect.begin(), lstSelect.end(), c) != lstSelect.end();
    });
    const int type = static_cast<int>(page);
    std::sort(pool.begin(), pool.end(), [&](const auto& l, const auto& r) {
        return LineupSetInfo::GetCompareStatValue(*l, *r, type, step);
    });
    // The size test matters because resize would pad a shorter pool with null pointers, which
    // would then count as candidates.
    if (pool.size() > kCandidates) pool.resize(kCandidates);
    return pool;
}

void AutoSelectPlayerGroupUI::OnSelectCard(const std::shared_ptr<PlayerBase>& pb) {
    // After the eleventh pick the list is full, so further taps change neither the cards nor the
    // lineup already handed over.
    if (!pb || static_cast<int>(lstSelect.size()) >= kPicks) return;
    const AutoLineupsData* row = AutoLineupsTBL::GetData(static_cast<int>(page), step);
    // The row's count starts at 1 and slots at 0, so a count of 3 gives slot 2; without a row the
    // slot is 0.
    const int slot = row ? row->count - 1 : 0;
    lstSelect.push_back(pb);
    if (page == Page::Batter) {
        pb->batterIndex = slot;
        pb->batterPosition = PlayerPosition::Max;
        // Batters 1 to 8 keep Max until the fielding positions are assigned. The ninth is marked
        // as substitute instead and turns the page, so the increment below opens the pitcher page
        // at step 10.
        if (step >= lastStep) {
            pb->batterPosition = PlayerPosition::ePP_SubB;
            page = Page::Pitcher;
        }
    } else {
        pb->pitcherIndex = slot;
        pb->pitcherPosition = PlayerPosition::ePP_P;
        if (step > 10) {
            pb->pitcherPosition = PlayerPosition::ePP_SubP;
            if (info) {
                // The order matters: SetAutoPosition works on the lineup held by info, and the
                // listeners of onCheckPosition expect the positions to be in place.
                info->lstAutoLineup = lstSelect;
                info->SetAutoPosition();
            }
            if (onCheckPosition) onCheckPosition();
        }
    }
    ++step;
    Refresh();
}

void AutoSelectPlayerGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Text", label_Text);
    v.Ref("tween_Text", tween_Text);
    v.List("items", items,
           [](engine::FieldVisitor& f, engine::Handle<AutoSelectItemUI>& ui) { f.Ref("object", ui); });
}
