/*
 * Shows the level-up's first step by setting up the labels and a full slider, then emptying that
 * slider over time. Apply has to run before Play, because the drain speed and the label's total
 * both come from the stored maxToken. Play waits for MoveTokenSlider to end before it hides the
 * group, so a caller awaiting Play resumes once the group is gone.
 */
#include "screens/management/EffectLevelupGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/ExpupDirectInfo.h"
#include "model/PlayerBase.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kTokenText = 905003;
constexpr int kEmptyColor = 3;
constexpr int kTokenColor = 1;

}  // namespace

void EffectLevelupGroupUI::Apply(std::shared_ptr<ExpupDirectInfo> expup) {
    if (!expup) return;
    expupInfo = std::move(expup);
    // Without an old card the maximum is 0, so the slider starts at 0 and MoveTokenSlider ends at
    // once.
    maxToken = expupInfo->prevBase ? expupInfo->prevBase->GetMaxToken() : 0;
    UIUtil::SetTextFormat(label_Token.get(), kTokenText, maxToken, maxToken);
    UIUtil::SetTextFormat(label_PrevLevel.get(), 905016,
                          expupInfo->prevBase ? expupInfo->prevBase->level : 0);
    UIUtil::SetTextFormat(label_CurrLevel.get(), 905018,
                          expupInfo->currBase ? expupInfo->currBase->level : 0);
    if (engine::Slider* slider = slider_Token.get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(maxToken));
        slider->SetValue(static_cast<float>(maxToken));
    }
}

engine::Routine EffectLevelupGroupUI::Play() {
    co_await engine::WaitForSeconds{1.0f};
    co_await MoveTokenSlider();
    co_await engine::WaitForSeconds{1.0f};
    SetActive(false);
}

engine::Routine EffectLevelupGroupUI::MoveTokenSlider() {
    // The handle is read again each frame, since the slider may be gone after a wait; the drain
    // then ends.
    while (engine::Slider* slider = slider_Token.get()) {
        if (slider->value() <= 0) break;
        // Scaling by maxToken makes the drain last about a second for any maximum: with 50 tokens
        // and a 0.02 s frame, each step takes 1.
        const float value = slider->value() - engine::Time::deltaTime() * static_cast<float>(maxToken);
        slider->SetValue(value);
        if (engine::Text* label = UIUtil::SetTextFormat(label_Token.get(), kTokenText,
                                                        static_cast<int>(slider->value()), maxToken))
            label->SetColor(ContentsColorTBL::GetColor(slider->value() <= 0 ? kEmptyColor : kTokenColor));
        co_await engine::NextFrame{};
    }
}

void EffectLevelupGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Token", label_Token);
    v.Ref("label_PrevLevel", label_PrevLevel);
    v.Ref("label_CurrLevel", label_CurrLevel);
    v.Ref("slider_Token", slider_Token);
}
