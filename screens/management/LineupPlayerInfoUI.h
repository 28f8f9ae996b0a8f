#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class LineupAbilityGroupUI;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The information area outside change mode: the selected player's large card, name, abilities,
// and the detail button.
class LineupPlayerInfoUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // Nothing without a player.
    void Apply(std::shared_ptr<PlayerBase> pb);
    void OnClickDetail() {
        if (onClickDetail && playerbase) onClickDetail(playerbase);
    }

    std::shared_ptr<PlayerBase> playerbase;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickDetail;
    engine::Handle<engine::GameObject> go_cardRoot;
    engine::Handle<engine::Text> label_detail, label_Status, label_Name;
    engine::Handle<LineupAbilityGroupUI> uiAbilityGroup;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
