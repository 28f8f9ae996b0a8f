#pragma once
#include <functional>

#include "engine/Component.h"

// The count-up of the top bar's money: armed with a run from the previous to the current amounts,
// then started (by its template's animation through "ApplyCost", or by OnCostUpdate while active),
// it writes the amounts in between every frame for t seconds, then the current amounts, then ends.
class CostChangeUI : public engine::Component {
  public:
    std::function<void()> onEnd;
    std::function<void(int gold, int dia)> onApplyCost;

    // Stores the run and writes the previous amounts at once.
    void ApplyBoth(float t, int goldPrev, int goldCurr, int diaPrev, int diaCurr);
    // Starts the armed run when active.
    void OnCostUpdate();
    void ApplyCost();
    bool isRunning() const { return running_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Write(int gold, int dia);
    float duration_ = 0.0f, elapsed_ = 0.0f;
    int goldPrev_ = 0, goldCurr_ = 0, diaPrev_ = 0, diaCurr_ = 0;
    bool running_ = false;
};
