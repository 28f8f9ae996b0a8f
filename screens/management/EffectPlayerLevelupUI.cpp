/*
 * Opens the level-up panel for a record and takes it through two steps to its close. OpenBox
 * passes the record to Apply, which fills the groups and starts Steps; that coroutine waits for
 * the token drain and then swaps the first group for the second. OnNext, reached from the panel's
 * own method and from both detail groups, uses isPlayComplet to tell the skills step from the
 * close. Closing goes through OnClose and Finish, which hands the record back by finishing it, and
 * expupInfo is empty from then on.
 */
#include "screens/management/EffectPlayerLevelupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/ExpupDirectInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/EffectCharacterGroupUI.h"
#include "screens/management/EffectLevelupGroupUI.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/PlayerDetailSkillGroupUI.h"
#include "screens/management/PlayerDetailStatusGroupUI.h"
#include "screens/management/StatDetailPopupUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDepth = 2000;

}  // namespace

void EffectPlayerLevelupUI::Bind() {
    // The hook captures nothing, so it can outlive each panel; the panel is looked up or made when
    // a record arrives.
    ExpupDirectInfo::onAction = [](const std::shared_ptr<ExpupDirectInfo>& expup) { OpenBox(expup); };
}

void EffectPlayerLevelupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
    RegisterMethod("OnOpenDetailPopup", [this] { OnOpenDetailPopup(); });
}

EffectPlayerLevelupUI* EffectPlayerLevelupUI::OpenBox(const std::shared_ptr<IEventAction>& item) {
    // An item of another kind casts to null, and Apply then closes the panel.
    return OpenBox(std::dynamic_pointer_cast<ExpupDirectInfo>(item));
}

EffectPlayerLevelupUI* EffectPlayerLevelupUI::OpenBox(std::shared_ptr<ExpupDirectInfo> expup) {
    ManagementComponentTypes::Register();
    EffectPlayerLevelupUI* panel = MainUI::ActiveUI<EffectPlayerLevelupUI>(
        eUIRootType::Camera, UI::EffectLevelUpUI, UIResc("LineUp", "EffectPlayerLevelupUI"), kDepth, true,
        false);
    if (panel) panel->Apply(std::move(expup));
    return panel;
}

void EffectPlayerLevelupUI::CloseBox() {
    if (auto* panel = MainUI::GetUI<EffectPlayerLevelupUI>(UI::EffectLevelUpUI)) panel->OnClose();
}

void EffectPlayerLevelupUI::Init() {
    if (EffectLevelupGroupUI* group = levelupGroupUI.get()) group->Init();
    if (EffectCharacterGroupUI* character = characterGroupUI.get()) character->Init();
    if (PlayerDetailStatusGroupUI* status = detailStatusGroupUI.get()) {
        status->Init();
        // Status and skills share one handler, so isPlayComplet alone decides what a click does.
        status->onClickNext = [this] { OnNext(); };
    }
    if (PlayerDetailSkillGroupUI* skills = skillGroupUI.get()) {
        skills->Init();
        skills->onClickNext = [this] { OnNext(); };
    }
    UIUtil::SetText(label_touch.get(), 905010);
}

void EffectPlayerLevelupUI::Apply(std::shared_ptr<ExpupDirectInfo> expup) {
    if (!expup || !expup->currBase) {
        // A record without a current card is still stored first, so that OnClose can finish it.
        expupInfo = std::move(expup);
        OnClose();
        return;
    }
    expupInfo = std::move(expup);
    // The flag and both groups are reset here because the same panel object may have been left at
    // its last step by an earlier record.
    isPlayComplet = false;
    UIUtil::SetActive(firstGroupUI.get(), true);
    UIUtil::SetActive(secondGroupUI.get(), false);
    if (EffectLevelupGroupUI* group = levelupGroupUI.get()) {
        group->SetActive(true);
        group->Apply(expupInfo);
    }
    if (PlayerDetailStatusGroupUI* status = detailStatusGroupUI.get()) {
        status->SetActive(false);
        status->Apply(expupInfo->prevBase);
    }
    UIUtil::SetActive(skillGroupUI.get(), false);
    if (EffectCharacterGroupUI* character = characterGroupUI.get()) character->Apply(expupInfo->currBase);
    // A card without table data gets an empty name instead of the previous card's.
    const PlayerData* data = expupInfo->currBase->playerData.get();
    UIUtil::SetText(label_Name.get(), data ? Manage::Utility::GetString(data->name_string) : std::string());
    UIUtil::SetText(label_Level.get(), std::to_string(expupInfo->currBase->level));
    StartCoroutine(Steps());
}

engine::Routine EffectPlayerLevelupUI::Steps() {
    // Without a token group there is nothing to wait for, and the second step shows at once.
    if (EffectLevelupGroupUI* group = levelupGroupUI.get()) co_await group->Play();
    UIUtil::SetActive(firstGroupUI.get(), false);
    UIUtil::SetActive(secondGroupUI.get(), true);
    // The record is tested again after the wait, because a close during the drain has already
    // moved it out of expupInfo.
    if (PlayerDetailStatusGroupUI* status = detailStatusGroupUI.get(); status && expupInfo) {
        status->SetActive(true);
        status->Apply(expupInfo->prevBase);
    }
}

void EffectPlayerLevelupUI::OnNext() {
    if (isPlayComplet) {
        isPlayComplet = false;
        OnClose();
        return;
    }
    // The first next goes from the status to the skills, the second closes.
    if (PlayerDetailSkillGroupUI* skills = skillGroupUI.get(); skills && expupInfo)
        skills->Apply(expupInfo->prevBase);
    // The swap and the flag do not depend on the skills being filled, so even without a skill
    // group the next call closes the panel.
    UIUtil::SetActive(detailStatusGroupUI.get(), false);
    UIUtil::SetActive(skillGroupUI.get(), true);
    isPlayComplet = true;
}

void EffectPlayerLevelupUI::OnOpenDetailPopup() {
    if (expupInfo) StatDetailPopupUI::Open(expupInfo->prevBase);
}

void EffectPlayerLevelupUI::OnClose() {
    SetActive(false);
    MainTopUI::Active(true);
    MainTopUI::RefreshUI();
    MainBottomUI::Active(true);
    // Finishing comes last, once the panel is hidden and both bars are back, because it lets the
    // queue go on to its next item.
    Finish();
}

void EffectPlayerLevelupUI::Finish() {
    // The record leaves the panel before it finishes, so a second close finishes nothing.
    if (std::shared_ptr<ExpupDirectInfo> expup = std::move(expupInfo)) expup->Finish();
}

void EffectPlayerLevelupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("firstGroupUI", firstGroupUI);
    v.Ref("secondGroupUI", secondGroupUI);
    v.Ref("label_Name", label_Name);
    v.Ref("label_touch", label_touch);
    v.Ref("label_Level", label_Level);
    v.Ref("levelupGroupUI", levelupGroupUI);
    v.Ref("detailStatusGroupUI", detailStatusGroupUI);
    v.Ref("characterGroupUI", characterGroupUI);
    v.Ref("skillGroupUI", skillGroupUI);
}
