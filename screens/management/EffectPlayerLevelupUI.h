#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

class EffectCharacterGroupUI;
class PlayerDetailSkillGroupUI;
class EffectLevelupGroupUI;
class ExpupDirectInfo;
class IEventAction;
class PlayerDetailStatusGroupUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The level-up presentation, one item of the presentation queue, with the player's model in its
// costume throughout: first the token gauge drains
// between the old and the new level, then the second step shows the card's status as it was; the
// first next moves on from the status, the second closes the panel, which brings back both bars
// and lets the queue play its next item.
class EffectPlayerLevelupUI : public UIBase, public engine::Authored {
  public:
    // Makes a queued level-up open this panel.
    static void Bind();
    // The item as a level-up record when it is one, else none.
    static EffectPlayerLevelupUI* OpenBox(const std::shared_ptr<IEventAction>& item);
    static EffectPlayerLevelupUI* OpenBox(std::shared_ptr<ExpupDirectInfo> expup);
    static void CloseBox();

    void Init() override;
    // Without a record there is nothing to present: the panel closes at once.
    void Apply(std::shared_ptr<ExpupDirectInfo> expup);
    void OnNext();
    // The stat detail popup of the card as it was.
    void OnOpenDetailPopup();
    void OnClose();
    void Finish();

    std::shared_ptr<ExpupDirectInfo> expupInfo;
    bool isPlayComplet = false;
    engine::Handle<engine::GameObject> firstGroupUI, secondGroupUI;
    engine::Handle<engine::Text> label_Name, label_touch, label_Level;
    engine::Handle<EffectLevelupGroupUI> levelupGroupUI;
    engine::Handle<PlayerDetailStatusGroupUI> detailStatusGroupUI;
    engine::Handle<EffectCharacterGroupUI> characterGroupUI;
    engine::Handle<PlayerDetailSkillGroupUI> skillGroupUI;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Routine Steps();
};
