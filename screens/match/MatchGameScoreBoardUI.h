#pragma once
#include <any>
#include <array>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/GameModeOptionInfo.h"
#include "screens/match/MatchUserInfoUI.h"
#include "ui/UIBase.h"

class GameScoreboard;
class MatchPysicalChangeUI;
class PlayerSmallCard;
class ToolTipUI;
namespace engine {
class Button;
}
namespace Match {
class GameInfo;
class Player;
}  // namespace Match

// The main board around each pitch: both users with level, league points and runs, the inning
// and half, the bases, the ball, strike and out lamps, the rule options with press-and-hold
// tooltips, the batter count, the clock and, while the batter waits, the substitution card.
class MatchGameScoreBoardUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    struct InningInfoUI {
        engine::Handle<engine::Text> label_InningNo;
        engine::Handle<engine::GameObject> sprite_TopInning, sprite_BotInning;
    };
    struct BaseIconUI {
        enum class BaseType { Base1 = 0, Base2 = 1, Base3 = 2 };
        std::array<engine::Handle<engine::GameObject>, 3> sprite_BaseIcons;
    };
    // One row of lamps; lamp i is lit while i < count.
    struct CountIconUI {
        engine::Handle<engine::GameObject> root, activeRoot, inactiveRoot;
        std::vector<engine::Handle<engine::GameObject>> icons;
        void Apply(bool active, int count);
        void HideAll();
    };
    struct BallCountInfoUI {
        CountIconUI uiBallCount, uiStrikeCount, uiOutCount;
    };
    struct ModeUI {
        ModeOptionType type = ModeOptionType::FullCount;
        engine::Handle<engine::GameObject> root, rootTooltip;
        engine::Handle<ToolTipUI> uiTooltip;
    };
    struct ModeOptionInfoUI {
        std::vector<ModeUI> uiModes;
        engine::Handle<engine::GameObject> rootTimer;
        engine::Handle<engine::Text> label_Timer;
        engine::Handle<engine::GameObject> sprite_TimeOver;
        engine::Handle<engine::Text> label_BatterLimit;
    };
    struct PlayerChangeUI {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Button> button_Change;
        engine::Handle<engine::Text> label_Titile;
        engine::Handle<engine::GameObject> cardRoot;
        engine::Handle<PlayerSmallCard> uiSmallCard;
        engine::Handle<MatchPysicalChangeUI> uiPysical;
    };

    // The board is shown in Ready2Hit, and from the pitch to the turn's end unless the turn was a
    // walk or a hit by pitch; hidden in every other state.
    static bool IsShown(GameStateType state, const Match::GameInfo* info);
    // The tooltip text of a rule option.
    static int TooltipString(ModeOptionType type);

    void Awake() override;
    void Init() override;
    void Clear() override;

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}
    void SetActive(GameStateType state);
    using UIBase::SetActive;

    void Apply();
    void SetAway();
    void SetHome();
    void Refresh();
    void SetInning();
    void SetBaseIcon();
    void SetBallCount();
    void SetModeOption();
    void SetPlayerChange();
    void OnRefreshStamina(const std::vector<std::any>& args);

    // The substitution card's button: the candidate goes in for the player it replaces.
    void OnChangePlayer();
    void OnPressTooltip(ModeOptionType type);
    void OnReleaseTooltip(ModeOptionType type);

    void Fields(engine::FieldVisitor& v) override;

    InningInfoUI uiInnning;
    BaseIconUI uiBaseIcon;
    MatchUserInfoUI uiAway, uiHome;
    BallCountInfoUI uiBallCount;
    ModeOptionInfoUI uiModeOption;
    PlayerChangeUI uiPlayerChange;
    Match::Player* subPlayer = nullptr;
    Match::Player* currPlayer = nullptr;

  private:
    void SetTeam(MatchUserInfoUI& ui, FieldType type, const GameScoreboard* scoreboard);
    void FindCandidates();
    ModeUI* FindMode(ModeOptionType type);
};
