#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class CostChangeUI;
namespace engine {
class Slider;
class Text;
}  // namespace engine

// The lobby's top bar (main-registry slot MainTopUI, camera root, static): the account level with
// its experience bar, gold and diamonds with a small or large gain effect and a count-up, and the
// menu. It shows its template texts until account data exists.
class MainTopUI : public UIBase, public engine::Authored {
  public:
    struct PlayerLvGroup {
        engine::Handle<engine::Slider> slider;
        engine::Handle<engine::Text> lv;
        bool isMax = false;

        void Apply();
        // A full bar at the top level; else the experience gained within the level.
        void SetSlider(bool isLevelMax);
    };

    struct CostGroup {
        engine::Handle<engine::Text> txt_Gold, txt_Dia;
        engine::Handle<engine::GameObject> tw_Gold_S, tw_Gold_L, tw_Dia_S, tw_Dia_L;
        engine::Handle<CostChangeUI> money_EffUI;
        int prevGold = 0, prevDia = 0;

        void Apply();
        void ApplyCost(int gold, int dia);
        // Rises play their gain effect and a one-second count-up; a fall only writes the amounts.
        void CostRefreash();
        void InActiveEffect();
        void SetPrevMoeny();
        int gainGold() const;
        int gainDia() const;
        bool IsIncreaseGold() const { return gainGold() > 0; }
        bool IsIncreaseDia() const { return gainDia() > 0; }
        // The gain reaches the system setting Basic_EffGold (Basic_EffDia): the large effect.
        bool IsGoldEffectSize() const;
        bool IsDiaEffectSize() const;
    };

    static MainTopUI* mainTopUI() { return main_.get(); }
    static CostGroup* costGroupUI() { return main_ ? &main_->costGroup : nullptr; }

    // Creates the bar (shown, static) on first use; else shows or hides it, closing the menu box
    // when hiding.
    static void Active(bool bActive);
    static void RefreshUI();
    static void RefreshMoney();

    void Apply();
    // The account area: asks for the own account's profile, which opens the account popup.
    void OnClickAccount();
    void RefreshCost() { costGroup.CostRefreash(); }
    void OnClickMenu();
    void OnClickGold();
    void OnClickCash();
    // The end of an effect animation: the gain effects hide.
    void OnEnd() { costGroup.InActiveEffect(); }

    void Fields(engine::FieldVisitor& v) override;

    PlayerLvGroup playerLv;
    CostGroup costGroup;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<MainTopUI> main_;
};
