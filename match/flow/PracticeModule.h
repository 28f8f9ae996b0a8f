#pragma once
#include "match/flow/SinglePlayModule.h"
#include "match/situation/PlayModuleType.h"

namespace Match {

// The endless practice match against the computer: it opens on the pitcher's walk-up in the top
// half, the counts go back after every turn (a batter can neither walk nor, when the user bats,
// strike out), and only the user's own pitcher or batter spends and regains stamina. It ends only
// when the user leaves; the states it shares with a single-play match run as they do there.
class PracticeModule : public SinglePlayModule {
  public:
    bool Initialize(GameManager* gm) override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::PracticePlay; }

    // The user's pitcher regains its recovery value while the user fields.
    void RecoveryStamina();
    // The user's batter pays for the swing while the user bats; its pitcher pays for a pitch
    // that was not excellent while the user fields.
    void DecreaseStamina();

  protected:
    void OnEnterPitcherAdmission() override;
    void OnEnterBatterAdmission() override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
    void OnEnterHit() override;
    void OnUpdateThrowEnd() override;
    void OnEnterTurnEnd() override;
    void OnUpdateTurnEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnExitChangePlayer() override;

  private:
    // After a hit or a swing: an excellent release of the user's pitcher recovers, anything else
    // spends.
    void ApplyStaminaRule();
    // Whether the user's side fields this half.
    bool UserFields() const;
    // The pitcher's or batter's stamina back to its full stamina stat.
    static void FillStamina(Player* player);
};

}  // namespace Match
