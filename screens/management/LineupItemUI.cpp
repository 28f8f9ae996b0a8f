/*
 * Draws one lineup row from the player in its slot and the shared selection state in
 * LineupSetInfo. Apply asks the static rule functions which marks and buttons the row shows; they
 * depend only on their arguments, so a rule can be followed without a live row. In a change,
 * destPlayer is the player it started from and srcPlayer the second one picked. Touches leave
 * through the callbacks, those on the card and the change icon tagged as coming from the lineup.
 */
#include "screens/management/LineupItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/management/LineupSetInfo.h"
#include "tables/PlayerLevelData.h"
#include "ui/AtlasImage.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

namespace {

// No player counts as id 0, which lets the rules below compare an empty row without a null check.
int Id(const PlayerBase* pb) { return pb ? pb->playerTID() : 0; }

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

// Binds the handlers under these names, so a name must stay in step with whatever refers to it.
void LineupItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickChange", [this] { OnClickChange(); });
    RegisterMethod("OnClickPlayer", [this] { OnClickPlayer(); });
    RegisterMethod("OnClickPosition", [this] { OnClickPosition(); });
}

int LineupItemUI::playerTID() const { return Id(playerBase.get()); }

// Sets which slot the row stands for; LineupGroupUI reads both values back to find the row's
// player, so Init must run before the first Apply.
void LineupItemUI::Init(int slot, bool pitcher) {
    slotNo = slot;
    isPitcher = pitcher;
    UIUtil::SetText(label_Player.get(), 901011);
    UIUtil::SetText(label_Position.get(), 901012);
}

void LineupItemUI::Apply(const LineupSetInfo& setInfo, std::shared_ptr<PlayerBase> pb) {
    playerBase = std::move(pb);
    const PlayerBase* row = playerBase.get();
    if (row) {
        if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(
                goRootCard.get(), UIResc("Common", "PlayerSmallCard"), false)) {
            card->Apply(playerBase);
            // A touch on the small card is led into the row's own handler, so it reports
            // playerBase and the Lineup type like a touch on the row.
            card->onClickBase = [this](const std::shared_ptr<PlayerBase>&) { OnClickItem(); };
        }
        UIUtil::SetText(label_Player.get(), row->playerData
                                                ? Manage::Utility::GetString(row->playerData->name_string)
                                                : std::string());
        UIUtil::SetText(label_Position.get(),
                        Manage::Utility::GetPositionNameENG(row->position()).value_or("--"));
    }
    // Slots count from 0 but batters are shown from 1: slotNo 0 reads "1" and slotNo 8 reads "9".
    // Pitcher slots show a name instead.
    UIUtil::SetText(label_Slot.get(), isPitcher ? Manage::Utility::GetLineupPositionPitcherName(slotNo)
                                                : std::to_string(slotNo + 1));
    Show(img_Mask, IsActiveMask(setInfo, row));
    // An empty result means that img_Select keeps its present state, which differs from a result
    // of false, which hides it.
    if (auto selected = GetSelected(setInfo, row)) Show(img_Select, selected->first);
    Show(img_Change, IsChangeButton(setInfo, row));
    SetChangeBtnImg(setInfo.isChange());
    Show(btn_Player, IsPlayerButton(setInfo, row));
    Show(btn_Position, IsPositionButton(setInfo, row));
    PlayAni(IsPlay(setInfo, row));
}

void LineupItemUI::SetChangeBtnImg(bool isActive) {
    AtlasImage::SetSprite(img_Change.get(), isActive ? "ICON_004_ON" : "ICON_004", false);
}

void LineupItemUI::PlayAni(bool isPlay) {
    if (isPlay)
        engine::TweenAnimation::RestartById(gameObject(), "click");
    else
        engine::TweenAnimation::RewindById(gameObject(), "click");
}

// Masks by kind only: with a pitcher as destPlayer the batter rows are masked and the pitcher rows
// stay clear. An empty slot is not masked.
bool LineupItemUI::IsActiveMask(const LineupSetInfo& setInfo, const PlayerBase* row) {
    const PlayerBase* dest = setInfo.changeInfo.destPlayer.get();
    if (!dest || !row) return false;
    return row->isPitcher() != dest->isPitcher();
}

// The players are compared by pointer, so the row must hold the same object as the selection, not
// a copy with the same id.
bool LineupItemUI::IsChangeButton(const LineupSetInfo& setInfo, const PlayerBase* row) {
    if (!row) return false;
    if (setInfo.isChange()) return row == setInfo.changeInfo.destPlayer.get();
    return row == setInfo.lineupPB.get();
}

// Compares ids, not pointers. An empty row has id 0 and so matches only when srcTID() is 0.
bool LineupItemUI::IsPlayerButton(const LineupSetInfo& setInfo, const PlayerBase* row) {
    return setInfo.isChange() && Id(row) == setInfo.changeInfo.srcTID();
}

// Narrows the rule of IsPlayerButton: the change must also have started from the selected lineup
// player, and neither side may be a sub player.
bool LineupItemUI::IsPositionButton(const LineupSetInfo& setInfo, const PlayerBase* row) {
    const LineupChangeInfo& change = setInfo.changeInfo;
    return setInfo.isChange() && change.destPlayer == setInfo.lineupPB && !change.isDestSubPlayer() &&
           !change.isScrSubPlayer() && Id(row) == change.srcTID();
}

// In a change both players' rows play the tween; otherwise only the selected row does.
bool LineupItemUI::IsPlay(const LineupSetInfo& setInfo, const PlayerBase* row) {
    if (!row) return false;
    if (setInfo.isChange())
        return row == setInfo.changeInfo.destPlayer.get() || row == setInfo.changeInfo.srcPlayer.get();
    return row == setInfo.lineupPB.get();
}

// In a change each row gets a definite answer: Dest for the first player, Src for the second, None
// with false for the rest. Outside one, the selected row gets true with the Dest look and the
// others false.
std::optional<std::pair<bool, ChangeCardType>> LineupItemUI::GetSelected(const LineupSetInfo& setInfo,
                                                                         const PlayerBase* row) {
    if (setInfo.isChange()) {
        if (row && row == setInfo.changeInfo.destPlayer.get()) return std::pair{true, ChangeCardType::Dest};
        if (row && row == setInfo.changeInfo.srcPlayer.get()) return std::pair{true, ChangeCardType::Src};
        return std::pair{false, ChangeCardType::None};
    }
    // With nothing selected in the lineup there is nothing to compare with, so the looks are left
    // as they are.
    if (!setInfo.lineupPB) return std::nullopt;
    return std::pair{row && row == setInfo.lineupPB.get(), ChangeCardType::Dest};
}

// The kind of money comes from the player's level row, so two rows may report different balances.
int LineupItemUI::GetUserMoney() const {
    const PlayerLevelData* level = playerBase ? playerBase->levelData() : nullptr;
    return level ? UserInfo::Inst().GetMoney(static_cast<MoneyType>(level->upgrade_money_ID)) : 0;
}

// A touch on an empty slot is dropped here, so listeners get a player that is not null.
void LineupItemUI::OnClickItem() {
    if (onClickItem && playerBase) onClickItem(playerBase, SelectType::Lineup);
}

void LineupItemUI::OnClickChange() {
    if (onClickChange) onClickChange(SelectType::Lineup);
}

void LineupItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Mask", img_Mask);
    v.Ref("img_Change", img_Change);
    v.Ref("btn_Player", btn_Player);
    v.Ref("btn_Position", btn_Position);
    v.Ref("img_Select", img_Select);
    v.Ref("label_Player", label_Player);
    v.Ref("label_Position", label_Position);
    v.Ref("label_Slot", label_Slot);
    v.Ref("goRootCard", goRootCard);
}
