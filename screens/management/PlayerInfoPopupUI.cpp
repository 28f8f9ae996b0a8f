/*
 * Shows a player's profile and scrolls its text upwards by itself. Open activates the popup and
 * calls Apply, which fills the labels, puts the scroll view back to its start and launches
 * MoveAutoScroll as a coroutine. The isAuto flag ties these together: Apply sets it, the coroutine
 * runs while it holds, and OnEndScroll clears it to stop the movement.
 */
#include "screens/management/PlayerInfoPopupUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/ManagementComponentTypes.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerKindTBL.h"
#include "ui/AtlasImage.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDepth = 910;

}  // namespace

void PlayerInfoPopupUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
    RegisterMethod("OnEndScroll", [this] { OnEndScroll(); });
}

PlayerInfoPopupUI* PlayerInfoPopupUI::Open(std::shared_ptr<PlayerBase> pData) {
    ManagementComponentTypes::Register();
    PlayerInfoPopupUI* popup =
        MainUI::ActiveUI<PlayerInfoPopupUI>(eUIRootType::Overlay, UI::PlayerInfoPopupUI,
                                            UIResc("LineUp", "PlayerInfoPopupUI"), kDepth, true, false);
    uiBox_ = popup;
    if (popup && pData) popup->Apply(pData);
    return popup;
}

bool PlayerInfoPopupUI::Shuts() {
    MainUI::InactiveUI<PlayerInfoPopupUI>(UI::PlayerInfoPopupUI);
    return true;
}

std::shared_ptr<const engine::Texture> PlayerInfoPopupUI::GetCharImg(const PlayerCostumeData& costumeData) {
    // The illustration is named after the costume's icon with "_I" added, so an icon "abc" loads
    // "abc_I".
    return AssetLoader::LoadAsset<engine::Texture>("Texture/PlayerIllust",
                                                   fmt::format("{0}_I", costumeData.icon_Name));
}

void PlayerInfoPopupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    if (!pBase) return;
    const PlayerData* data = pBase->playerData.get();
    const PlayerKindData* kind = data ? PlayerKindTBL::GetData(data->kind) : nullptr;
    const PlayerCostumeData* costume = PlayerCostumeTBL::GetData(pBase->playerTID(), pBase->costumeID());
    // A found kind also proves that data is not null, so the lines below use data without a check
    // of its own.
    if (kind && costume) {
        // The two zeros are fixed text, not padding: ID 3 gives LEVEL_BG_003.
        AtlasImage::SetSprite(img_Grade.get(), fmt::format("LEVEL_BG_00{0}", kind->ID), false);
        UIUtil::SetText(label_Exit.get(), 901195);
        // A costume without its illustration leaves the frame empty rather than blank.
        std::shared_ptr<const engine::Texture> illustration = GetCharImg(*costume);
        UIUtil::SetActive(texture_Player.get(), illustration != nullptr);
        UIUtil::SetTexture(texture_Player.get(), illustration, true);
        UIUtil::SetText(label_Name.get(), Manage::Utility::GetString(data->name_string));
        // Two separately formatted parts, age with job and height with weight, share this one
        // label with a gap between them.
        UIUtil::SetText(label_Info.get(),
                        fmt::format("{0}     {1}",
                                    Manage::Utility::GetStringFormat(901143, data->age,
                                                                     Manage::Utility::GetString(data->job)),
                                    Manage::Utility::GetStringFormat(901144, data->height, data->weight)));
        UIUtil::SetText(label_Desc.get(), data->info_string);
    }
    if (engine::ScrollRect* view = scroll.get()) {
        // Movement is stopped before the jump so that speed left from an earlier drag does not
        // carry the text away from the top, which is position 1.
        view->StopMovement();
        view->SetVerticalNormalizedPosition(1.0f);
    }
    // The biography starts scrolling by itself each time the popup shows a player.
    if (!isAuto) {
        // Set before the start because the coroutine tests the flag first and would end at once.
        isAuto = true;
        StartCoroutine(MoveAutoScroll());
    }
}

engine::Routine PlayerInfoPopupUI::MoveAutoScroll() {
    while (isAuto) {
        // Looked up again on each pass, since the view may have gone during the wait for the next
        // frame.
        engine::ScrollRect* view = scroll.get();
        engine::RectTransform* content = view ? view->content() : nullptr;
        if (!content) break;
        engine::Vector3 position = content->localPosition();
        // The step is per frame, not per second: 60 frames a second give 30 units, and 30 frames
        // give 15.
        position.y += 0.5f;
        content->SetLocalPosition(position);
        view->UpdateBounds();
        // A scroll view without a viewport of its own is measured by its own rectangle.
        const auto* viewport = view->viewport()
                                   ? view->viewport()
                                   : dynamic_cast<const engine::RectTransform*>(view->transform());
        // Text that fits needs no scrolling: a content height of 300 in a viewport of 400 clears
        // the flag on the first pass, and the loop ends on the next frame.
        if (!viewport || content->rect().height <= viewport->rect().height) isAuto = false;
        // Gives control back until the next frame; without it the loop would run on inside a
        // single frame.
        co_await engine::NextFrame{};
    }
}

void PlayerInfoPopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("scroll", scroll);
    v.Ref("texture_Player", texture_Player);
    v.Ref("img_Grade", img_Grade);
    v.Ref("label_Exit", label_Exit);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Info", label_Info);
    v.Ref("label_Desc", label_Desc);
}
