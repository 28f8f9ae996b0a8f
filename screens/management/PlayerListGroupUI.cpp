/*
 * Shows a roster as a recycling list beside a block about the selected player, and hands touches
 * to the owner's callbacks. Apply and Adjust first copy the screen state with Keep, then renew the
 * list and run the same label, gauge and position steps, which read selectPB. SetList makes the
 * items, and scrolling later comes back through OnItemUpdated; both fill an item with SetItem. The
 * click handlers share the flags isOpenListTween, isOpenInfoTween and isInfoAuto, which record
 * what is open and whether the block slides by itself.
 */
#include "screens/management/PlayerListGroupUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/RosterListItem.h"
#include "screens/management/RosterSetInfo.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/RecycleScrollRect.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UITweener.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Keys into ContentsColorTBL for the gauge's label: the first at the top level, the second while
// tokens are counted.
constexpr int kMaxColor = 207;
constexpr int kPieceColor = 1;

}  // namespace

void PlayerListGroupUI::Awake() {
    RegisterMethod("OnClickFilter", [this] { OnClickFilter(); });
    RegisterMethod("OnClickDetailPopup", [this] { OnClickDetailPopup(); });
    RegisterMethod("OnClickCostume", [this] { OnClickCostume(); });
    RegisterMethod("OnClickRosterList", [this] { OnClickRosterList(); });
    RegisterMethod("OnClickPlayerInfo", [this] { OnClickPlayerInfo(); });
    // OnClickItem passes this same name to Invoke, so the two strings have to stay equal.
    RegisterMethod("InfoPlayerForwad", [this] { InfoPlayerForwad(); });
}

// Meant to run once per object: both listeners are added, not replaced, so a second run would
// deliver each row update and each dropdown change twice.
void PlayerListGroupUI::Init() {
    lstItem.clear();
    if (Zelt::UI::RecycleScrollRect* list = scroll.get())
        list->onItemUpdated() += [this](engine::RectTransform* item, int row) { OnItemUpdated(item, row); };
    SetOnOffIcon();
    engine::Dropdown* drop = dropDown.get();
    if (!drop) return;
    std::vector<engine::Dropdown::OptionData> options = drop->options();
    // The number of options comes from the dropdown itself and only their texts are replaced:
    // option 0 gets string 900003, option 2 gets 900005.
    for (size_t i = 0; i < options.size(); ++i)
        options[i].text = Manage::Utility::GetString(900003 + static_cast<int>(i));
    drop->SetOptions(std::move(options));
    // The value passed in is ignored, because OnClickFilter reads the dropdown's current value.
    drop->onValueChanged().AddListener([this](int) { OnClickFilter(); });
}

void PlayerListGroupUI::Keep(const RosterSetInfo& setInfo) {
    selectPB = setInfo.selectPB;
    rosterNo = setInfo.rosterNo;
    lstRoster = setInfo.lstRoster();
    // Set without notifying, since a notification would run OnClickFilter and report the screen's
    // own update to the owner as a choice by the user.
    if (engine::Dropdown* drop = dropDown.get()) drop->SetValueWithoutNotify(rosterNo);
}

void PlayerListGroupUI::Apply(const RosterSetInfo& setInfo) {
    // Comes first because every later step reads the members it fills.
    Keep(setInfo);
    SetList();
    SetLabel();
    SetSlider();
    SetPosition();
    SetNameBGColor();
    SetPositionMark();
    SetBtnPosition();
}

void PlayerListGroupUI::Adjust(const RosterSetInfo& setInfo) {
    // Taken before Keep replaces lstRoster; read afterwards, the two sizes would always be equal
    // and the list would never be made anew.
    const size_t shown = lstRoster.size();
    Keep(setInfo);
    // Items are reused only over as many rows as they were made for: a roster of another size would
    // leave items beyond its end showing the last roster's players.
    if (lstRoster.size() == shown)
        SetItemAdjust();
    else
        SetList();
    SetLabel();
    SetSlider();
    SetPosition();
    SetNameBGColor();
    SetPositionMark();
    SetBtnPosition();
}

// Makes items only for the rows the view needs and gives the scroll list both that number and the
// full one. The handles are dropped before the objects they point to are destroyed.
void PlayerListGroupUI::SetList() {
    lstItem.clear();
    engine::GameObject* root = goRoot.get();
    if (!root) return;
    UIUtil::DestroyChildren(root->transform());
    // Back to the top, so that the new items match rows 0 and up; x keeps its value.
    if (auto* content = dynamic_cast<engine::RectTransform*>(root->transform()))
        content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
    engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Roster", "RosterListItem"));
    const int total = static_cast<int>(lstRoster.size());
    // Starts at the full size because an item's height is known only once the first one exists;
    // row 0 then lowers it. With 40 players and room for 8 items the loop ends after row 7, with 5
    // players after row 4.
    int count = total;
    for (int row = 0; row < count; ++row) {
        engine::GameObject* go = UIUtil::GetTemplateClone(root, templ);
        auto* item = go ? go->GetComponent<RosterListItem>() : nullptr;
        // A clone without the component gets no entry in lstItem, so an index there need not equal
        // the row.
        if (!item) continue;
        if (row == 0) count = std::min(total, ViewItemCount(go));
        item->Init();
        item->onClickCard = [this](const std::shared_ptr<PlayerBase>& p) { OnClickItem(p); };
        SetItem(item, row);
        lstItem.emplace_back(item);
    }
    if (Zelt::UI::RecycleScrollRect* list = scroll.get()) list->RecycleStart(count, total);
}

// Divides the view's height by one item's step, rounds up and adds one: a height of 650 with a
// step of 100 gives 7 + 1 = 8. The caller limits this to the roster's size.
int PlayerListGroupUI::ViewItemCount(engine::GameObject* first) const {
    Zelt::UI::RecycleScrollRect* list = scroll.get();
    auto* item = first ? dynamic_cast<engine::RectTransform*>(first->transform()) : nullptr;
    // Without anything to measure each row gets its own item, which shows the whole roster without
    // recycling.
    if (!list || !item) return static_cast<int>(lstRoster.size());
    // A list with no viewport is measured by its own rectangle.
    auto* view =
        list->viewport() ? list->viewport() : dynamic_cast<engine::RectTransform*>(list->transform());
    const float step = list->GetSize(item);
    if (!view || step <= 0.0f) return static_cast<int>(lstRoster.size());
    return static_cast<int>(std::ceil(view->rect().height / step)) + 1;
}

// `row` must lie within lstRoster, as it is not checked here. The selection comes last because the
// item's Apply switches the mark off and sets the playerBase that is compared.
void PlayerListGroupUI::SetItem(RosterListItem* item, int row) {
    item->rowIndex = row;
    item->Apply(lstRoster[static_cast<size_t>(row)]);
    item->ActiveSelectGroup(IsSelected(item->playerBase));
}

// Compares player ids, not pointers, so another object for the same player still counts as
// selected.
bool PlayerListGroupUI::IsSelected(const std::shared_ptr<PlayerBase>& pb) const {
    return pb && selectPB && pb->playerTID() == selectPB->playerTID();
}

void PlayerListGroupUI::OnItemUpdated(engine::RectTransform* rectTrans, int realIndex) {
    // The empty test also keeps the modulo below from dividing by zero, and a negative index would
    // give a negative row.
    if (!rectTrans || lstRoster.empty() || realIndex < 0) return;
    if (auto* item = rectTrans->gameObject()->GetComponent<RosterListItem>())
        SetItem(item, realIndex % static_cast<int>(lstRoster.size()));
}

// Goes by each item's rowIndex, not its place in lstItem, because after scrolling the first item
// may well show row 12. The items keep their cards and the list keeps its scroll position.
void PlayerListGroupUI::SetItemAdjust() {
    for (const engine::Handle<RosterListItem>& handle : lstItem) {
        RosterListItem* item = handle.get();
        if (!item || item->rowIndex < 0 || item->rowIndex >= static_cast<int>(lstRoster.size())) continue;
        item->Adjust(lstRoster[static_cast<size_t>(item->rowIndex)]);
        item->ActiveSelectGroup(IsSelected(item->playerBase));
    }
}

// With nobody selected the name is empty and the level is 0. The costume text is the same for each
// player.
void PlayerListGroupUI::SetLabel() {
    const PlayerData* data = selectPB ? selectPB->playerData.get() : nullptr;
    UIUtil::SetText(label_Name.get(), data ? Manage::Utility::GetString(data->name_string) : std::string());
    UIUtil::SetTextFormat(label_Lv.get(), 900008, selectPB ? selectPB->level : 0);
    UIUtil::SetText(label_Costume.get(), 950001);
}

// The gauge has two forms. At the top level it is full, 1 of 1, with a fixed text; below it shows
// the tokens held against those needed, so 12 of 50 sets a maximum of 50 and a value of 12. With
// no selection it keeps what it showed last.
void PlayerListGroupUI::SetSlider() {
    if (!selectPB) return;
    engine::Slider* slider = PicesSlider.get();
    if (IsMaxLevel()) {
        if (engine::Text* label = UIUtil::SetText(label_Piece.get(), 901034))
            label->SetColor(ContentsColorTBL::GetColor(kMaxColor));
        if (slider) {
            slider->SetMaxValue(1);
            slider->SetValue(1);
        }
        AtlasImage::SetSprite(img_fill.get(), "GAUGE_F_ICON_S", false);
        return;
    }
    if (engine::Text* label =
            UIUtil::SetTextFormat(label_Piece.get(), 905003, selectPB->token(), selectPB->GetMaxToken()))
        label->SetColor(ContentsColorTBL::GetColor(kPieceColor));
    if (slider) {
        slider->SetMaxValue(static_cast<float>(selectPB->GetMaxToken()));
        slider->SetValue(static_cast<float>(selectPB->token()));
    }
    AtlasImage::SetSprite(img_fill.get(), "GAUGE_C_ICON_S", false);
}

void PlayerListGroupUI::SetPosition() {
    const bool shown = IsPosition();
    UIUtil::SetActive(positionGroup.get(), shown);
    std::string slot, name;
    if (shown) {
        const PlayerPosition pos = selectPB->position();
        // These three positions are shown by name alone. For the others the slot counts from 0
        // inside and from 1 on screen, so slot 0 reads "1".
        if (pos != PlayerPosition::ePP_P && pos != PlayerPosition::ePP_SubP &&
            pos != PlayerPosition::ePP_SubB)
            slot = std::to_string(selectPB->slotIndex() + 1);
        // A position missing from the table leaves the name empty.
        if (const PlayerDefinePositionData* row = PlayerDefinePositionTBL::GetData(pos))
            name = Manage::Utility::GetString(row->commonStrTID);
    }
    UIUtil::SetTextFormat(label_Position.get(), 900009, slot, name);
}

void PlayerListGroupUI::SetNameBGColor() {
    if (selectPB)
        AtlasImage::SetSprite(img_NameBG.get(), fmt::format("LEVEL_BG_00{0}", selectPB->cardKindTID()),
                              false);
}

void PlayerListGroupUI::SetPositionMark() {
    // With no selection this is 0, which equals no mark's number, so all marks go off. Position 4
    // lights positionMark[3].
    const int pos = selectPB ? static_cast<int>(selectPB->position()) : 0;
    for (size_t i = 0; i < positionMark.size(); ++i)
        UIUtil::SetActive(positionMark[i].get(), pos == static_cast<int>(i) + 1);
}

void PlayerListGroupUI::SetBtnPosition() {
    engine::GameObject* button = btn_Info.get();
    if (!button) return;
    const PlayerPosition pos = selectPB ? selectPB->position() : PlayerPosition::None;
    // The same test as IsPosition, so the button sits at -8 when SetPosition hides the position
    // group and at -76 when it shows it.
    const float y = pos == PlayerPosition::None || pos == PlayerPosition::Max ? -8.0f : -76.0f;
    button->transform()->SetLocalPosition({125.0f, y, 0.0f});
}

void PlayerListGroupUI::OnClickFilter() {
    if (onClickFilter && dropDown) onClickFilter(dropDown->value());
}

void PlayerListGroupUI::OnClickDetailPopup() {
    if (onClickDetailPopup && selectPB) onClickDetailPopup(selectPB);
}

void PlayerListGroupUI::OnClickCostume() {
    if (onClickCostume && selectPB) onClickCostume(selectPB);
}

// The owner hears of each click, whatever the block does. With the automatic slide on, the block
// slides in and InfoPlayerForwad slides it out a second later.
void PlayerListGroupUI::OnClickItem(const std::shared_ptr<PlayerBase>& pb) {
    if (onClickItem) onClickItem(pb);
    // A click during that second neither restarts the slide nor extends the wait: clicks at 0 and
    // 0.4 seconds still close the block at 1.0.
    if (!isInfoAuto || IsInvoking()) return;
    if (Zelt::UI::UITweener* tween = playerInfoTween.get()) tween->PlayReverse();
    Invoke("InfoPlayerForwad", 1.0f);
}

void PlayerListGroupUI::InfoPlayerForwad() {
    isOpenInfoTween = false;
    if (Zelt::UI::UITweener* tween = playerInfoTween.get()) tween->PlayForward();
}

// Closing the list only plays its two tweens back; opening it also renews the selected marks and
// may close the information block.
void PlayerListGroupUI::OnClickRosterList() {
    clickType = ClickBtnType::ListBtn;
    if (isOpenListTween) {
        if (charPosTween) charPosTween->PlayReverse();
        isOpenListTween = false;
        if (rosterListTween) rosterListTween->PlayReverse();
    } else {
        ActiveSelectItemTween();
        if (charPosTween) charPosTween->PlayForward();
        if (isOpenInfoTween) {
            // The old value decides: a block that slides by itself closes now, while one held open
            // by its button stays open and only gets its automatic slide back.
            const bool wasAuto = isInfoAuto;
            isInfoAuto = true;
            if (wasAuto) {
                isOpenInfoTween = false;
                if (playerInfoTween) playerInfoTween->PlayForward();
            }
        }
        isOpenListTween = true;
        if (rosterListTween) rosterListTween->PlayForward();
    }
    SetOnOffIcon();
}

// Flips both flags. From the defaults, open and automatic, a click closes the block and stops the
// automatic slide, and the next click restores both. After an automatic close (closed, automatic)
// a click opens the block and holds it open.
void PlayerListGroupUI::OnClickPlayerInfo() {
    clickType = ClickBtnType::InfoBtn;
    isOpenInfoTween = !isOpenInfoTween;
    isInfoAuto = !isInfoAuto;
    // The flag is negated because playing forward closes the block.
    if (Zelt::UI::UITweener* tween = playerInfoTween.get()) tween->Play(!isOpenInfoTween);
}

void PlayerListGroupUI::SetOnOffIcon() {
    UIUtil::SetActive(btn_Open.get(), !isOpenListTween);
    UIUtil::SetActive(btn_Close.get(), isOpenListTween);
}

// Sets the mark again on the first items of lstItem, which also replays the selected row's pulse.
// The smaller count keeps the loop inside a short list: 8 items give 8 rounds.
void PlayerListGroupUI::ActiveSelectItemTween() {
    const size_t count = std::min(lstItem.size(), static_cast<size_t>(kSelectTweenItems));
    for (size_t i = 0; i < count; ++i)
        if (RosterListItem* item = lstItem[i].get()) item->ActiveSelectGroup(IsSelected(item->playerBase));
}

std::shared_ptr<PlayerBase> PlayerListGroupUI::SetFindPlayerBase(int playerTID) const {
    for (const std::shared_ptr<PlayerBase>& pb : lstRoster)
        if (pb && pb->playerTID() == playerTID) return pb;
    return nullptr;
}

// A card without player data counts as below the top, so SetSlider shows its tokens.
bool PlayerListGroupUI::IsMaxLevel() const {
    return selectPB && selectPB->playerData && selectPB->level >= selectPB->playerData->GetMaxLevel();
}

bool PlayerListGroupUI::IsPosition() const {
    if (!selectPB) return false;
    const PlayerPosition pos = selectPB->position();
    return pos != PlayerPosition::None && pos != PlayerPosition::Max;
}

// Each reference goes to the visitor under its member's exact name, odd spellings included.
void PlayerListGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("dropDown", dropDown);
    v.Ref("scroll", scroll);
    v.Ref("rosterListTween", rosterListTween);
    v.Ref("playerInfoTween", playerInfoTween);
    v.Ref("charPosTween", charPosTween);
    v.Ref("btn_Open", btn_Open);
    v.Ref("btn_Close", btn_Close);
    v.Ref("goRoot", goRoot);
    v.Ref("positionGroup", positionGroup);
    v.Ref("btn_Info", btn_Info);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Lv", label_Lv);
    v.Ref("label_Position", label_Position);
    v.Ref("label_Piece", label_Piece);
    v.Ref("label_Costume", label_Costume);
    v.Ref("img_NameBG", img_NameBG);
    v.Ref("img_fill", img_fill);
    v.Ref("PicesSlider", PicesSlider);
    v.List("positionMark", positionMark,
           [](engine::FieldVisitor& e, engine::Handle<engine::GameObject>& o) { e.Ref("object", o); });
}
