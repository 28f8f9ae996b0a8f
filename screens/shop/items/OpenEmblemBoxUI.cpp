/*
 * Reveals one emblem and tells its event when the box closes. OpenBox activates the panel and
 * passes the event to Apply, which fills the pictures, text and layer effect and starts the
 * entrance. A tap in time switches to the still view, and OnClose hides the panel and finishes the
 * event.
 */
#include "screens/shop/items/OpenEmblemBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "screens/shop/items/OpenEmnlemEventData.h"
#include "tables/EmblemTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

OpenEmblemBoxUI* OpenEmblemBoxUI::OpenBox(std::shared_ptr<OpenEmnlemEventData> event) {
    auto* box =
        MainUI::ActiveUI<OpenEmblemBoxUI>(eUIRootType::Overlay, UI::OpenEmblemBoxUI,
                                          UIResc("Common", "BoxUI/OpenEmblemBoxUI"), 1010, true, false);
    if (box) box->Apply(std::move(event));
    return box;
}

void OpenEmblemBoxUI::CloseBox() {
    if (OpenEmblemBoxUI* box = main()) box->OnClose();
}

OpenEmblemBoxUI* OpenEmblemBoxUI::main() { return MainUI::GetUI<OpenEmblemBoxUI>(UI::OpenEmblemBoxUI); }

std::shared_ptr<const engine::Texture> OpenEmblemBoxUI::GetTexture(const EmblemData& data) {
    return AssetLoader::LoadAsset<engine::Texture>("Texture/Emblem", data.largeFile);
}

void OpenEmblemBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
    RegisterMethod("OnClickSkip", [this] { OnClickSkip(); });
}

void OpenEmblemBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_NewEmblem.get(), 906007);
}

void OpenEmblemBoxUI::Apply(std::shared_ptr<OpenEmnlemEventData> event) {
    emblemInfo = std::move(event);
    // A null event gives a null row, and the type then falls back to None, which turns the layer
    // effects off.
    emData = emblemInfo ? emblemInfo->emData : nullptr;
    SetEmblem(emData);
    SetEmblemDeco(emData ? emData->type : EmblemType::None);
    OnPlayStep(false);
}

void OpenEmblemBoxUI::SetEmblem(const EmblemData* data) {
    // Without a row the pictures and the condition text stay as they were.
    if (!data) return;
    std::shared_ptr<const engine::Texture> texture = GetTexture(*data);
    // The three images get the same texture, so the emblem does not change when the view switches.
    // If it fails to load they keep their current one.
    for (auto& image : {texture_Emblem, texture_MoveEmblem, texture_SkipEmblem})
        if (texture) UIUtil::SetTexture(image.get(), texture, false);
    UIUtil::SetText(label_Condition.get(), data->conditionString);
}

void OpenEmblemBoxUI::SetEmblemDeco(EmblemType type) {
    // The objects in go_Eff must be authored in this order: an emblem of type Center activates
    // index 1 and hides 0 and 2. Extra objects are left alone.
    static constexpr EmblemType layers[] = {EmblemType::Back, EmblemType::Center, EmblemType::Deco};
    for (std::size_t i = 0; i < go_Eff.size() && i < std::size(layers); ++i)
        UIUtil::SetActive(go_Eff[i].get(), type == layers[i]);
}

void OpenEmblemBoxUI::OnPlayStep(bool bSimple) {
    UIUtil::SetActive(go_Step1.get(), !bSimple);
    UIUtil::SetActive(go_Step2.get(), bSimple);
    // The entrance opens a skip window of 2.5 s; the still view passes 0, as there is nothing left
    // to skip.
    skipExpireTimer.Active(bSimple ? 0.0f : skipTime);
}

bool OpenEmblemBoxUI::isSimple() const {
    const engine::GameObject* still = go_Step2.get();
    return still && still->activeSelf();
}

void OpenEmblemBoxUI::OnClickSkip() {
    // A tap counts only while the timer is running; later taps leave the view as it is.
    if (!skipExpireTimer.isExpire()) OnPlayStep(true);
}

void OpenEmblemBoxUI::OnClose() {
    // Hidden before Finish, because the callback may open this box again for the next emblem, and
    // hiding afterwards would hide that one.
    SetActive(false);
    // Taking the event out of the member first keeps a new one set during Finish from being lost,
    // and a second close finds nothing to finish.
    std::shared_ptr<OpenEmnlemEventData> event = std::move(emblemInfo);
    emblemInfo = nullptr;
    if (event) event->Finish();
}

void OpenEmblemBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_Emblem", texture_Emblem);
    v.Ref("texture_MoveEmblem", texture_MoveEmblem);
    v.Ref("texture_SkipEmblem", texture_SkipEmblem);
    v.Ref("label_NewEmblem", label_NewEmblem);
    v.Ref("label_Condition", label_Condition);
    v.Ref("go_Step1", go_Step1);
    v.Ref("go_Step2", go_Step2);
    v.List("go_Eff", go_Eff,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& go) { f.Ref("object", go); });
}
