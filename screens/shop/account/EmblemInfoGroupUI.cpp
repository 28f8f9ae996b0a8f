/*
 * Draws the emblem tab: the worn emblem on top and below it one box per emblem layer of the shown
 * account. Apply takes the shared record and builds the boxes, while Adjust changes the worn set
 * in that record and refreshes the marks without rebuilding. Requests from the boxes are passed on
 * to the tab's owner.
 */
#include "screens/shop/account/EmblemInfoGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/AccountInfo.h"
#include "ui/EmblemBaseUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void EmblemInfoGroupUI::Init() {
    UIBase::Init();
    lstEmblem.clear();
    UIUtil::SetActive(boxTemplate.get(), false);
}

void EmblemInfoGroupUI::Clear() {
    ClearBoxUI();
    accBase.reset();
    UIBase::Clear();
}

void EmblemInfoGroupUI::Enter() {
    SetActive(true);
    if (onEnter) onEnter();
}

// The record is stored first because the steps below read it without a null check. The marks come
// after the boxes, as they are set on the boxes just built; a null record leaves the tab as it
// was.
void EmblemInfoGroupUI::Apply(std::shared_ptr<AccountInfo> info) {
    if (!info) return;
    accBase = std::move(info);
    SetMainEmblem();
    ClearBoxUI();
    SetEmblemList();
    SetSelected();
    UIUtil::SetText(label_Title.get(), 301308);
}

void EmblemInfoGroupUI::Adjust(AccountInfo& info) { Adjust(info.emblemBase()); }

void EmblemInfoGroupUI::Adjust(const EmblemBase& worn) {
    if (!accBase) return;
    // The record is shared, so other holders see the new set too.
    accBase->SetEmblemBase(worn);
    SetMainEmblem();
    SetSelected();
    // Hides the take-on buttons, which belonged to the choice made before the change.
    SetButton(0);
}

void EmblemInfoGroupUI::SetMainEmblem() {
    if (unit_Emblem) unit_Emblem->Apply(&accBase->emblemBase());
}

void EmblemInfoGroupUI::ClearBoxUI() {
    if (goRoot) UIUtil::DestroyChildren(goRoot->transform());
    lstEmblem.clear();
}

void EmblemInfoGroupUI::SetEmblemList() {
    if (!goRoot || !boxTemplate) return;
    for (const EmblemDataList& list : accBase->accEmblemInfo.dicEmblems) {
        auto* box = UIUtil::GetTemplateClone<EmblemBoxGroupUI>(goRoot.get(), boxTemplate.get(), true);
        if (!box) continue;
        box->gameObject()->SetActive(true);
        box->Apply(list, accBase->isMyInfo());
        // A tap goes through the tab to all boxes, so choosing an emblem in one layer hides the
        // button shown in another.
        box->onClickItem = [this](int id) { SetButton(id); };
        box->onChangeEmblem = [this](int id) {
            if (onChangeEmblem) onChangeEmblem(id);
        };
        box->onClickNew = [this](const EmblemData& data) {
            if (onClickNew) onClickNew(data);
        };
        lstEmblem.emplace_back(box);
    }
}

void EmblemInfoGroupUI::SetSelected() {
    for (auto& box : lstEmblem)
        if (box) box->SetSelected(accBase->emblemBase());
}

void EmblemInfoGroupUI::SetButton(int emblemID) {
    for (auto& box : lstEmblem)
        if (box) box->SetButton(emblemID);
}

void EmblemInfoGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("boxTemplate", boxTemplate);
    v.Ref("goRoot", goRoot);
    v.Ref("unit_Emblem", unit_Emblem);
}
