#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AutoSliderItemUI;
class PlayerBase;
class PlayerSmallCard;
struct AutoLineupsData;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One of the three candidates of a wizard step: the small card, the name and the two stats the
// step ranks by. Bar 2 shows running speed where the step ranks by running sense; bar 1 always
// shows the plain stat. A tap picks the card.
class AutoSelectItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(std::shared_ptr<PlayerBase> pb, const AutoLineupsData& row);
    void OnSelectCard();

    std::function<void(const std::shared_ptr<PlayerBase>&)> onSelectCard;
    std::shared_ptr<PlayerBase> playerBase;

    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_Name, label_Stat1, label_Stat2;
    engine::Handle<AutoSliderItemUI> item_Slider1, item_Slider2;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
