#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Authored.h"
#include "model/CardTypes.h"
#include "ui/UIBase.h"

class CharacterLockTip;
class LineupSetInfo;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One card of the lineup screen's inventory: the small card, and on the selected owned card the
// view and change buttons; in change mode every card but the incoming one is masked.
class LineupCardItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const LineupSetInfo& setInfo, std::shared_ptr<PlayerBase> pb, int pivot);

    static bool IsMask(const LineupSetInfo& setInfo, const PlayerBase* card);
    static bool IsButton(const LineupSetInfo& setInfo, const PlayerBase* card);
    static std::pair<bool, ChangeCardType> GetSelected(const LineupSetInfo& setInfo, const PlayerBase* card);

    // A card marked new loses its mark at once, and the scene is told.
    void OnClickItem();
    void OnClickChange() {
        if (onClickChange) onClickChange();
    }
    void OnClickDetail() {
        if (onClickDetail) onClickDetail(playerBase);
    }

    std::shared_ptr<PlayerBase> playerBase;
    int column = 0;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickDetail;
    std::function<bool(const std::shared_ptr<PlayerBase>&)> onClickNew;
    std::function<void()> onClickChange;

    engine::Handle<engine::GameObject> go_cardRoot, btn_View, btn_Change, go_LockTip, img_Mask, img_Noti,
        img_Select, img_ToolTipBG;
    engine::Handle<CharacterLockTip> lockTip;
    engine::Handle<engine::Text> label_View, label_Change;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
