#pragma once
#include <functional>
#include <memory>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

class LineupSetInfo;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The information area in change mode (one for a change started from the lineup, one for a
// change started from the inventory): the incoming card and, once chosen, the outgoing one, with
// their slots and positions, and the cancel button.
class LineupChangeFromLineupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const LineupSetInfo* setInfo);
    void SetCardInfo(const PlayerBase* pb, bool isInCard);
    void OnClickCancel() {
        if (onClickCancel) onClickCancel();
    }

    std::function<void()> onClickCancel;
    engine::Handle<engine::GameObject> inRoot, outRoot, srcInfoGroup, inPlayerIndex, outPlayerIndex;
    engine::Handle<engine::Text> label_NonOutCard, label_InCardIndex, label_OutCardIndex, label_InCardPos,
        label_OutCardPos, label_Cancel;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
