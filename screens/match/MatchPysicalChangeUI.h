#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace Match {
class Player;
}

// A player's stamina as a bar and a share; a rise since it was last shown is counted up over 1.5 s
// of real time with the amount beside it.
class MatchPysicalChangeUI : public UIBase, public engine::Authored {
  public:
    // Nothing for a player whose stamina did not change since it was last shown; the rise being
    // counted up goes on when the same one is applied again.
    void Apply(Match::Player* p);
    static float PhysicalRate(float c, float m) { return m > 0.0f ? c / m * 100.0f : 0.0f; }

    Match::Player* player = nullptr;
    float prev = 0.0f, current = 0.0f, max = 0.0f, amount = 0.0f;
    engine::Handle<engine::Slider> slider_Pysical;
    engine::Handle<engine::Text> label_Pysical, label_AmountChange;
    float ftime = 0.0f;
    float fshowTime = 1.5f;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    // The bar and the share at that stamina.
    void Show(float stamina);
};
