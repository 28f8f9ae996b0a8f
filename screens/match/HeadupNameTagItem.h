#pragma once
#include <memory>
#include <optional>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

enum class E_PLAYER_POSITION;

namespace engine {
class Camera;
class Material;
class Renderer;
class TextMesh;
}  // namespace engine
namespace Match {
class Player;
}  // namespace Match

// A player's sign while a batted ball is in play: level and name as texts in the scene over a name
// plate, the plate and the grade mark taking their materials. It turns to the camera after every
// drawn frame (engine::Screen::framesDrawn); a host that draws none leaves it as it stands.
// Authored as {"type": "HeadupNameTagItem", "text_Name": "Name", "text_Level": "Level",
// "material_Grade": "Grade", "material_NameBG": "NameBG"}.
class HeadupNameTagItem : public engine::Component, public engine::Authored {
  public:
    // Nothing without a player.
    void Apply(const Match::Player* player, bool isMyTeam);
    // Level and name, the name in the user's side's colour or the other side's.
    void SetText(bool isMyTeam);
    void SetGradeColor(std::shared_ptr<engine::Material> material);
    void SetNameBG(std::shared_ptr<engine::Material> material);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::TextMesh> text_Name;
    engine::Handle<engine::TextMesh> text_Level;
    engine::Handle<engine::Renderer> material_Grade;
    engine::Handle<engine::Renderer> material_NameBG;
    // Filled again at every batter; read only while filling.
    const Match::Player* player = nullptr;
    // The camera of the match the tag is shown in; the tag turns to it.
    engine::Handle<engine::Camera> eye;
    E_PLAYER_POSITION position{};  // ePP_NONE

  private:
    void LateUpdate() override;

    // What the last turn saw and gave: the same camera, place and parent turn the tag the same
    // way again, so it is left as it stands.
    struct Turn {
        engine::Quaternion eye, parent, local;
        engine::Vector3 at;
    };
    std::optional<Turn> lastTurn_;
};
