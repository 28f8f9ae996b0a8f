#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class LineupSetInfo;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The information area in change mode (one for a change started from the lineup, one for a
// change started from the inventory): the incoming card and, once chosen, the outgoing one, with
// their slots and positions, a detail button on each once both are chosen, and the cancel button.
class LineupChangeFromLineupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const LineupSetInfo* setInfo);
    void SetCardInfo(const PlayerBase* pb, bool isInCard);
    void OnClickCancel() {
        if (onClickCancel) onClickCancel();
    }
    // The detail popup of the incoming or the outgoing card, when there is one.
    void OnClickInCardInfo();
    void OnClickOutCardInfo();

    std::function<void()> onClickCancel;
    // The two cards of the change last applied.
    std::shared_ptr<PlayerBase> inPlayer, outPlayer;
    engine::Handle<engine::GameObject> inRoot, outRoot, srcInfoGroup, inPlayerIndex, outPlayerIndex,
        btn_InCardInfo, btn_OutCardInfo;
    engine::Handle<engine::Text> label_NonOutCard, label_InCardIndex, label_OutCardIndex, label_InCardPos,
        label_OutCardPos, label_Cancel;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
