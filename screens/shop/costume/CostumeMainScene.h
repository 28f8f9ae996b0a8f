#pragma once
#include "engine/Object.h"
#include "screens/shop/costume/CostumeSubScene.h"

class CostumeMainSceneUI;
class CostumeSetInfo;

// The costume screen's controller: one player in one of the player's costumes, stepped through
// with the arrows; the state button rents the costume shown (through the buy box, the money check
// and a confirmation) or puts it on.
class CostumeMainScene : public CostumeSubScene {
  public:
    explicit CostumeMainScene(CostumeScene* scene) : CostumeSubScene(scene, Type::Main, false, true) {}

    // Hides the lobby's bars and shows the panel on the worn costume.
    void Enter() override;
    void Apply();
    // The whole panel, preview included, back on the worn costume.
    void Adjust();
    // The panel's labels, buttons and dots for the costume shown.
    void AdjustUI();

    void OnClickExit();
    void OnClickLeft();
    void OnClickRight();
    void OnClickChange();
    void OnClickBuy();
    // A plan chosen in the buy box: refused at once for a costume owned already or when the
    // balance of the plan's money is below its price, else confirmed and requested.
    void OnClickBuyDay(int day);
    // The shown rental ran out: the player's rentals that ran out are dropped, and the player goes
    // back to the basic costume when the one worn was among them.
    void OnTimeEnd();

    static CostumeSetInfo& info();

    engine::Handle<CostumeMainSceneUI> uiCostume;

  private:
    void Step(bool isPrev);
};
