/*
 * Steps through the nation list, the language list and the confirmation with one set of buttons.
 * Each Apply...UI method sets type first, then the visible page, the buttons and the guide text,
 * and last fills the page. Presses on the lists come back through OnSelectNation and
 * OnSelectLanguage, which write into the shared selectInfo, and the buttons are worked out from
 * type and selectInfo. Apply therefore has to supply selectInfo before a list page is shown.
 */
#include "ui/TeamCreateSelectSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "startup/SelectInfo.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/TutorialStepTBL.h"
#include "ui/TeamCreateSelectConfirmUI.h"
#include "ui/TeamCreateSelectUI.h"
#include "ui/TutorialItemUI.h"
#include "ui/UIUtil.h"

void TeamCreateSelectSceneUI::Awake() {
    RegisterMethod("OnClickNext", [this] { OnClickNext(); });
    RegisterMethod("OnClickPrev", [this] { OnClickPrev(); });
}

void TeamCreateSelectSceneUI::Init() {
    UIBase::Init();
    if (TeamCreateSelectUI* list = selectUI.get()) {
        list->Init();
        // The list knows nothing of selectInfo; it only reports ids, and this page stores them.
        list->onNation = [this](int id) { OnSelectNation(id); };
        list->onLanguage = [this](int id) { OnSelectLanguage(id); };
    }
    if (TeamCreateSelectConfirmUI* confirm = confirmUI.get()) confirm->Init();
    UIUtil::SetButtonName(button_Prev.get(), 960030);
    UIUtil::SetButtonName(button_Next.get(), 960031);
    UIUtil::SetButtonName(button_Confirm.get(), 960032);
    if (TutorialStepData* step = TutorialStepTBL::GetData(1, 2)) {
        if (TutorialItemUI* guide = tutorialUI.get()) guide->Apply(*step);
    }
}

void TeamCreateSelectSceneUI::Clear() {
    onClickNext = nullptr;
    onClickPrev = nullptr;
    // The pointer is borrowed, so it is dropped here and not deleted.
    selectInfo = nullptr;
    if (TeamCreateSelectUI* list = selectUI.get()) list->Clear();
    if (TeamCreateSelectConfirmUI* confirm = confirmUI.get()) confirm->Clear();
    UIBase::Clear();
}

// Keeps the caller's object, not a copy, so it must outlive its use here, until Clear or another
// Apply. Nothing is redrawn by this call.
void TeamCreateSelectSceneUI::Apply(TeamCreate::SelectInfo* info) { selectInfo = info; }

void TeamCreateSelectSceneUI::ApplyNationUI(const std::vector<CountryData>& list) {
    // Set before SetActiveButton, since IsPrev, IsNext and IsConfirm all read type.
    type = Type::Nation;
    SetActiveUI(type);
    SetActiveButton();
    SetGuideText(960025);
    TeamCreateSelectUI* page = selectUI.get();
    if (!page) return;
    page->ApplyNation(list);
    // Restores an earlier choice, and only after ApplyNation, which makes the items anew with the
    // unselected look. A nation id counts as chosen from 1 up.
    if (selectInfo && selectInfo->nationID > 0) page->SetSelectColor(selectInfo->nationID);
}

void TeamCreateSelectSceneUI::ApplyLanguageUI(const std::vector<LanguageData>& list) {
    type = Type::Language;
    SetActiveUI(type);
    SetActiveButton();
    SetGuideText(960026);
    TeamCreateSelectUI* page = selectUI.get();
    if (!page) return;
    page->ApplyLanguage(list);
    // Unlike nations, language id 0 is a real choice, so only a negative id means none: 0 is
    // highlighted here, -1 is not.
    if (selectInfo && selectInfo->languageID >= 0) page->SetSelectColor(selectInfo->languageID);
}

// Shows the info passed in, while the buttons depend on type alone on this page; selectInfo is not
// read.
void TeamCreateSelectSceneUI::ApplyConfirmUI(const TeamCreate::SelectInfo& info) {
    type = Type::Confirm;
    SetActiveUI(type);
    SetActiveButton();
    SetGuideText(960027);
    if (TeamCreateSelectConfirmUI* confirm = confirmUI.get()) confirm->Apply(info);
}

void TeamCreateSelectSceneUI::SetActiveUI(Type page) {
    // Nation and language share one list page, so only the confirmation swaps the panels.
    UIUtil::SetActive(selectUI.get(), page != Type::Confirm);
    UIUtil::SetActive(confirmUI.get(), page == Type::Confirm);
}

void TeamCreateSelectSceneUI::SetActiveButton() {
    UIUtil::SetActive(button_Prev.get(), IsPrev());
    UIUtil::SetActive(button_Next.get(), IsNext());
    UIUtil::SetActive(button_Confirm.get(), IsConfirm());
}

// The nation page never offers Prev and the confirmation always does; the language page offers it
// once a language is chosen.
bool TeamCreateSelectSceneUI::IsPrev() const {
    switch (type) {
        case Type::Language:
            return selectInfo && selectInfo->languageID >= 0;
        case Type::Confirm:
            return true;
        default:
            return false;
    }
}

bool TeamCreateSelectSceneUI::IsNext() const {
    switch (type) {
        case Type::Nation:
            return selectInfo && selectInfo->nationID > 0;
        case Type::Language:
            return selectInfo && selectInfo->languageID >= 0;
        // The confirmation has its own button in place of Next.
        default:
            return false;
    }
}

void TeamCreateSelectSceneUI::OnSelectNation(int id) {
    // Stored before the buttons are refreshed, because IsNext reads the choice. Without a
    // selectInfo the item is still highlighted, but Next stays hidden.
    if (selectInfo) selectInfo->SetNation(id);
    SetActiveButton();
    if (TeamCreateSelectUI* page = selectUI.get()) page->SetSelectColor(id);
}

void TeamCreateSelectSceneUI::OnSelectLanguage(int id) {
    if (selectInfo) selectInfo->SetLanguage(id);
    SetActiveButton();
    if (TeamCreateSelectUI* page = selectUI.get()) page->SetSelectColor(id);
}

void TeamCreateSelectSceneUI::OnClickNext() {
    // Repeats the conditions of IsNext, so a call that does not come from a visible Next button
    // cannot skip a choice. The confirmation passes both checks.
    if (type == Type::Nation && !(selectInfo && selectInfo->nationID > 0)) return;
    if (type == Type::Language && !(selectInfo && selectInfo->languageID >= 0)) return;
    if (onClickNext) onClickNext();
}

void TeamCreateSelectSceneUI::OnClickPrev() {
    if (onClickPrev) onClickPrev();
}

void TeamCreateSelectSceneUI::SetGuideText(int stringID) {
    if (TutorialItemUI* guide = tutorialUI.get()) UIUtil::SetText(guide->label_Desc.get(), stringID);
}

void TeamCreateSelectSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("selectUI", selectUI);
    v.Ref("confirmUI", confirmUI);
    v.Ref("tutorialUI", tutorialUI);
    v.Ref("button_Prev", button_Prev);
    v.Ref("button_Next", button_Next);
    v.Ref("button_Confirm", button_Confirm);
}
