#pragma once
#include "engine/Authored.h"
#include "engine/Object.h"
#include "match/flow/IGameStateUI.h"
#include "match/flow/UIDelegaters.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct SkillInfo;

// The title card of a skill's cut-scene: the skill's name, icon and description, shown when the
// cut-scene's step asks for it ("OnSkillCutSceneUI") and hidden again when the directing it came
// with is over or the match waits.
class SkillCutSceneUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // The card's parts, filled from the skill's list row.
    struct SkillTitleUI {
        engine::Handle<engine::GameObject> titleGroup;
        engine::Handle<engine::Text> label_Desc, label_Name;
        engine::Handle<engine::Image> sprite_Icon;

        // The icon stays as it is when the skill has none.
        void Apply(const SkillInfo& info);
        void Fields(engine::FieldVisitor& v);
    };

    // Listens to the match's "OnSkillCutSceneUI" notice; hidden.
    void Init() override;
    void Clear() override;
    // Shown with the record's skill; a record without an owner changes nothing.
    void OnSkillCutSceneUI(const Match::UIDelegaters::Args& args);

    bool isActive() const override { return UIBase::isActive(); }
    // Hidden on entering None, Interrupt or Wait.
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    // Hidden on leaving ThrowDirectingEnd or HitDirectingEnd.
    void OnExit(GameStateType state) override;

    SkillTitleUI titleUI;

    void Fields(engine::FieldVisitor& v) override;

  private:
    bool attached_ = false;
};
