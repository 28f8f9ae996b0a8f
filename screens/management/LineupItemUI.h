#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Authored.h"
#include "model/CardTypes.h"
#include "screens/management/LineupChangeInfo.h"
#include "ui/UIBase.h"

class LineupSetInfo;
class PlayerBase;
class PlayerSmallCard;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One row of the lineup side: a slot of the pitcher or the batter section with its player and,
// by the selection and the change being prepared, the change icon and the two buttons that
// confirm a change on the second player's row.
class LineupItemUI : public UIBase, public engine::Authored {
  public:
    using UIBase::Init;
    void Init(int slot, bool pitcher);
    void Apply(const LineupSetInfo& setInfo, std::shared_ptr<PlayerBase> pb);

    // The row rules, for a row showing `row` (none for an empty slot). In change mode the rows of
    // the other kind are masked, the starting row carries the lit change icon, the swap button
    // shows on the second player's row, and the position button too when the change is between
    // two starters and started from the selected lineup row.
    static bool IsActiveMask(const LineupSetInfo& setInfo, const PlayerBase* row);
    static bool IsChangeButton(const LineupSetInfo& setInfo, const PlayerBase* row);
    static bool IsPlayerButton(const LineupSetInfo& setInfo, const PlayerBase* row);
    static bool IsPositionButton(const LineupSetInfo& setInfo, const PlayerBase* row);
    static bool IsPlay(const LineupSetInfo& setInfo, const PlayerBase* row);
    // Whether the row shows selected and with which look; nothing when the looks stay as they are.
    static std::optional<std::pair<bool, ChangeCardType>> GetSelected(const LineupSetInfo& setInfo,
                                                                      const PlayerBase* row);

    // The account's money of the kind the row player's next level costs (every kind of money the
    // account keeps counts, CCoin included); 0 without a player or a level row.
    int GetUserMoney() const;

    // The change icon lit ("ICON_004_ON") in change mode, plain ("ICON_004") outside it.
    void SetChangeBtnImg(bool isActive);
    // Restarts the row's "click" tween, or rewinds it to its start.
    void PlayAni(bool isPlay);

    void OnClickItem();
    void OnClickChange();
    void OnClickPlayer() {
        if (onClickPlayer) onClickPlayer();
    }
    void OnClickPosition() {
        if (onClickPosition) onClickPosition();
    }

    int slotNo = 0;
    bool isPitcher = false;
    std::shared_ptr<PlayerBase> playerBase;
    int playerTID() const;
    std::function<void(std::shared_ptr<PlayerBase>, SelectType)> onClickItem;
    std::function<void(SelectType)> onClickChange;
    std::function<void()> onClickPlayer;
    std::function<void()> onClickPosition;

    engine::Handle<engine::GameObject> img_Mask, img_Change, btn_Player, btn_Position, img_Select;
    engine::Handle<engine::Text> label_Player, label_Position, label_Slot;
    engine::Handle<engine::GameObject> goRootCard;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
