#include "screens/match/PitcherSlotItemUI.h"

#include "engine/GameObject.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/core/GameUtil.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "ui/UIUtil.h"

void PitcherSlotItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("label_PitchType", label_PitchType);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("sprite_Select", sprite_Select);
    v.Enum("pitchDirType", pitchDirType, AreaNames);
}

void PitcherSlotItemUI::Init() {
    UIBase::Init();
    predictData.reset();
    direction = StickDirections::None;
}

void PitcherSlotItemUI::Clear() {
    predictData.reset();
    SetSelect(false);
    UIBase::SetActive(false);
}

void PitcherSlotItemUI::Show(const Match::PitchingPredictionData& data, engine::Image* background,
                             engine::Text* name, engine::Text* speed) {
    if (auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::InGameControl);
        atlas && background)
        UIUtil::SetImage(background, atlas->GetSprite(data.isStrike ? "IN_BALL_003" : "IN_BALL_002"), false);
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(data.pitchTID);
    UIUtil::SetText(name, pitch ? Manage::Utility::GetString(pitch->commonStrTID) : std::string());
    const int shown =
        GameSetting::isMph() ? GameUtil::ConvertMileToKM(static_cast<float>(data.velocity)) : data.velocity;
    UIUtil::SetTextFormat(speed, 910004, shown);
}

void PitcherSlotItemUI::Apply(const Match::PitchingPredictionData& data) {
    predictData = data;
    Show(data, sprite_BG.get(), label_PitchType.get(), label_Velocity.get());
    UIBase::SetActive(true);
}

void PitcherSlotItemUI::SetSelect(bool flag) { UIUtil::SetActive(sprite_Select.get(), flag); }
