/*
 * Keeps the in-match scoreboard in step with the match: teams, scores, inning, runners, count
 * lamps, rule options and the offer to change a player. OnEnter decides visibility for each state
 * and runs Apply, which redraws the teams and then calls Refresh for the parts that change during
 * play. The option timer also calls Refresh, through a callback that Init installs and Clear
 * removes. The player change box runs beside this: SetPlayerChange picks the candidates into
 * subPlayer and currPlayer, and OnChangePlayer uses that pair when the button is pressed.
 */
#include "screens/match/MatchGameScoreBoardUI.h"

#include <fmt/core.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/Change.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/MatchProtocol.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/CardTypes.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/match/MatchPysicalChangeUI.h"
#include "tables/AccountLevelTBL.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/LeagueConfigTBL.h"
#include "ui/ContentsColorTBL.h"
#include "ui/MatchView.h"
#include "ui/PlayerSmallCard.h"
#include "ui/ToolTipUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"
#include "ui/UIUtilFormat.h"

namespace {

using GS = GameStateType;

void Show(const engine::Handle<engine::GameObject>& go, bool value) { UIUtil::SetActive(go.get(), value); }

// The ball, strike and out rows share one layout, so this one function visits all three under
// different names.
void LampFields(engine::FieldVisitor& v, std::string_view name, MatchGameScoreBoardUI::CountIconUI& row) {
    v.Record(name, [&](engine::FieldVisitor& n) {
        n.Ref("root", row.root);
        n.Ref("activeRoot", row.activeRoot);
        n.Ref("inactiveRoot", row.inactiveRoot);
        n.List("icons", row.icons, [](engine::FieldVisitor& item, engine::Handle<engine::GameObject>& icon) {
            item.Ref("icon", icon);
        });
    });
}

}  // namespace

void MatchGameScoreBoardUI::Fields(engine::FieldVisitor& v) {
    v.Record("uiInnning", [&](engine::FieldVisitor& n) {
        n.Ref("label_InningNo", uiInnning.label_InningNo);
        n.Ref("sprite_TopInning", uiInnning.sprite_TopInning);
        n.Ref("sprite_BotInning", uiInnning.sprite_BotInning);
    });
    v.Record("uiBaseIcon", [&](engine::FieldVisitor& n) {
        // The order matters: SetBaseIcon pairs index 0 with the runner on first, 1 with second and
        // 2 with third.
        n.Ref("Base1", uiBaseIcon.sprite_BaseIcons[0]);
        n.Ref("Base2", uiBaseIcon.sprite_BaseIcons[1]);
        n.Ref("Base3", uiBaseIcon.sprite_BaseIcons[2]);
    });
    v.Record("uiAway", [&](engine::FieldVisitor& n) { uiAway.Fields(n); });
    v.Record("uiHome", [&](engine::FieldVisitor& n) { uiHome.Fields(n); });
    LampFields(v, "uiBallCount", uiBallCount.uiBallCount);
    LampFields(v, "uiStrikeCount", uiBallCount.uiStrikeCount);
    LampFields(v, "uiOutCount", uiBallCount.uiOutCount);
    v.Record("uiModeOption", [&](engine::FieldVisitor& n) {
        n.List("uiModes", uiModeOption.uiModes, [](engine::FieldVisitor& item, ModeUI& mode) {
            // The enum goes through an int copy and is written back, so the mode takes on whatever
            // value the visitor leaves in it.
            int type = static_cast<int>(mode.type);
            item.Field("type", type);
            mode.type = static_cast<ModeOptionType>(type);
            item.Ref("root", mode.root);
            item.Ref("rootTooltip", mode.rootTooltip);
        });
        n.Ref("rootTimer", uiModeOption.rootTimer);
        n.Ref("label_Timer", uiModeOption.label_Timer);
        n.Ref("sprite_TimeOver", uiModeOption.sprite_TimeOver);
        n.Ref("label_BatterLimit", uiModeOption.label_BatterLimit);
    });
    v.Record("uiPlayerChange", [&](engine::FieldVisitor& n) {
        n.Ref("root", uiPlayerChange.root);
        n.Ref("button_Change", uiPlayerChange.button_Change);
        n.Ref("label_Titile", uiPlayerChange.label_Titile);
        n.Ref("cardRoot", uiPlayerChange.cardRoot);
        n.Ref("uiPysical", uiPlayerChange.uiPysical);
    });
}

void MatchGameScoreBoardUI::Awake() {
    RegisterMethod("OnChangePlayer", [this] { OnChangePlayer(); });
    using T = ModeOptionType;
    // Each tooltip has a press and a release handler and shows only while held. The registered
    // names differ from the enum in places: TimeAttack stands for TimeLimit.
    RegisterMethod("OnClickFullCount", [this] { OnPressTooltip(T::FullCount); });
    RegisterMethod("OnClickBatterLimit", [this] { OnPressTooltip(T::BatterLimit); });
    RegisterMethod("OnClickTimeAttack", [this] { OnPressTooltip(T::TimeLimit); });
    RegisterMethod("OnClickBatterBuff", [this] { OnPressTooltip(T::BatterBuff); });
    RegisterMethod("OnReleaseFullCount", [this] { OnReleaseTooltip(T::FullCount); });
    RegisterMethod("OnReleaseBatterLimit", [this] { OnReleaseTooltip(T::BatterLimit); });
    RegisterMethod("OnReleaseTimeAttack", [this] { OnReleaseTooltip(T::TimeLimit); });
    RegisterMethod("OnReleaseBatterBuff", [this] { OnReleaseTooltip(T::BatterBuff); });
}

// Ready2Hit always shows the board. From ThrowWait to TurnEnd it stays up unless the play ended in
// a hit by pitch or in balls, and every other state hides it.
bool MatchGameScoreBoardUI::IsShown(GameStateType state, const Match::GameInfo* info) {
    switch (state) {
        case GS::Ready2Hit:
            return true;
        case GS::ThrowWait:
        case GS::ThrowStart:
        case GS::Throw:
        case GS::ThrowEnd:
        case GS::Hit:
        case GS::Control:
        case GS::ControlEnd:
        case GS::TurnEnd: {
            // Without match info the result counts as None, so the board stays visible.
            const HitResult result = info ? info->hitResult() : HitResult::None;
            return result != HitResult::HitByPitch && result != HitResult::Balls;
        }
        default:
            return false;
    }
}

int MatchGameScoreBoardUI::TooltipString(ModeOptionType type) {
    const int t = static_cast<int>(type);
    // Types 2 to 4 map onto consecutive texts, so 2 gives 912036 and 4 gives 912038. Any other
    // type gets 912035.
    return t >= 2 && t <= 4 ? 912034 + t : 912035;
}

void MatchGameScoreBoardUI::Init() {
    // Stamina changes arrive through this delegate, so the change box can be updated between two
    // state changes.
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->gameInterface)
        gm->gameInterface->uiDelegaters.AttachDelegate(
            "OnRefreshStamina", this, [this](const std::vector<std::any>& args) { OnRefreshStamina(args); });
    // The lamps start dark, and the first SetBallCount lights those that the count calls for.
    for (CountIconUI* row : {&uiBallCount.uiBallCount, &uiBallCount.uiStrikeCount, &uiBallCount.uiOutCount})
        row->HideAll();
    // Tooltips and the small card below are created only where missing, so a repeated Init does
    // not stack copies.
    for (ModeUI& mode : uiModeOption.uiModes)
        if (mode.rootTooltip && !mode.uiTooltip)
            mode.uiTooltip = ToolTipUI::Init(mode.rootTooltip.get(), TooltipString(mode.type),
                                             ToolTipUI::AlignType::DownLeft, true, 23.0f);
    if (engine::GameObject* cardRoot = uiPlayerChange.cardRoot.get();
        cardRoot && !uiPlayerChange.uiSmallCard) {
        uiPlayerChange.uiSmallCard =
            UIUtil::GetTemplateClone<PlayerSmallCard>(cardRoot, UIResc("Common", "PlayerSmallCard"), false);
        if (PlayerSmallCard* card = uiPlayerChange.uiSmallCard.get()) card->SetEnableRaycase(false);
    }
    UIUtil::SetText(uiPlayerChange.label_Titile.get(), 910011);
    // The callback is stored in the match info, which does not belong to this board. It therefore
    // holds a handle instead of a bare this and checks it on every call, in case the board has
    // gone by then.
    if (Match::GameInfo* info = MatchView::InfoOf(*this))
        info->modeOptionInfo.onRefreshTimer = [handle = engine::Handle<MatchGameScoreBoardUI>(this)] {
            if (MatchGameScoreBoardUI* board = handle.get()) board->Refresh();
        };
}

void MatchGameScoreBoardUI::Clear() {
    // Both pointers refer to players of the match, so they are cleared to keep a later click from
    // using them.
    subPlayer = currPlayer = nullptr;
    if (Match::GameInfo* info = MatchView::InfoOf(*this)) info->modeOptionInfo.onRefreshTimer = nullptr;
    UIBase::Clear();
}

void MatchGameScoreBoardUI::SetActive(GameStateType state) {
    SetActive(IsShown(state, MatchView::InfoOf(*this)));
}

void MatchGameScoreBoardUI::OnEnter(GameStateType state) {
    SetActive(state);
    // This runs before the visibility test because a pitch that ends in balls or a hit by pitch
    // hides the board at ThrowEnd. Its inning, bases and count are brought up to date even so.
    if (state == GS::ThrowEnd) Refresh();
    if (!isActive()) return;
    Apply();
    // A change is offered only before the pitch, so entering any other visible state takes the box
    // away.
    if (state == GS::Ready2Hit)
        SetPlayerChange();
    else
        Show(uiPlayerChange.root, false);
}

void MatchGameScoreBoardUI::Apply() {
    SetAway();
    SetHome();
    Refresh();
}

void MatchGameScoreBoardUI::SetAway() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    SetTeam(uiAway, FieldType::Away, info ? info->gameScore.get() : nullptr);
}

void MatchGameScoreBoardUI::SetHome() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    SetTeam(uiHome, FieldType::Home, info ? info->gameScore.get() : nullptr);
}

void MatchGameScoreBoardUI::SetTeam(MatchUserInfoUI& ui, FieldType type, const GameScoreboard* scoreboard) {
    // The side is set even when no team is found, so the panel still knows which one it stands
    // for.
    ui.fieldType = type;
    const Net::LeagueMessages::MatchTeam& team = MatchUserInfoUI::TeamOf(*this, type);
    if (!MatchUserInfoUI::HasTeam(team)) return;
    ui.SetUser(team);
    UIUtil::SetTextFormat(ui.label_Level.get(), 912018,
                          Manage::Utility::GetNumberString(AccountLevelTBL::GetLevel(team.userExp)));
    UIUtil::SetText(ui.label_GradePoint.get(), Manage::Utility::GetNumberString(team.leaguePoint));
    // Without a scoreboard the score label keeps its last text instead of falling to 0.
    if (scoreboard)
        UIUtil::SetText(
            ui.label_Score.get(),
            std::to_string(type == FieldType::Home ? scoreboard->homeScore() : scoreboard->awayScore()));
    UIUtil::SetActive(ui.sprite_MyTeamIcon.get(), MatchUserInfoUI::IsMine(team));
}

// This redraws what can change within an inning and leaves the team panels to Apply, so it is the
// lighter call for the timer.
void MatchGameScoreBoardUI::Refresh() {
    SetInning();
    SetBaseIcon();
    SetBallCount();
    SetModeOption();
}

void MatchGameScoreBoardUI::SetInning() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info || !info->gameScore) return;
    const int n = info->inning();
    // Innings 1 to 3 have their own texts, and all others share 912022, which is also given the
    // number.
    const int id = n == 1 ? 912019 : n == 2 ? 912020 : n == 3 ? 912021 : 912022;
    UIUtil::SetTextFormat(uiInnning.label_InningNo.get(), id, n);
    Show(uiInnning.sprite_TopInning, info->inningType() == InningType::Top);
    Show(uiInnning.sprite_BotInning, info->inningType() == InningType::Bottom);
}

void MatchGameScoreBoardUI::SetBaseIcon() {
    constexpr std::array<E_PLAYER_POSITION, 3> runners{
        E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B, E_PLAYER_POSITION::ePP_RUNNER_3B};
    const GameManager* gm = MatchView::GameOf(*this);
    // A base is lit when the player manager returns a player for that runner position. With no
    // game or player manager all three go dark.
    for (size_t i = 0; i < runners.size(); ++i)
        Show(uiBaseIcon.sprite_BaseIcons[i], gm && gm->playerMgr && gm->playerMgr->GetPlayer(runners[i]));
}

// An active row shows its lamps, and an inactive one swaps to the alternative root.
void MatchGameScoreBoardUI::CountIconUI::Apply(bool active, int count) {
    Show(activeRoot, active);
    Show(inactiveRoot, !active);
    // The lamps of an inactive row are left alone, since the next active call sets every one of
    // them again.
    if (!active) return;
    // A count of 2 lights icons 0 and 1 and darkens the rest. A count above the number of icons
    // simply lights them all.
    for (size_t i = 0; i < icons.size(); ++i) Show(icons[i], static_cast<int>(i) < count);
}

void MatchGameScoreBoardUI::CountIconUI::HideAll() {
    for (const auto& icon : icons) Show(icon, false);
}

void MatchGameScoreBoardUI::SetBallCount() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info) return;
    const GameModeOptionInfo& options = info->modeOptionInfo;
    // Under the full count option the ball and strike rows switch to their inactive look.
    uiBallCount.uiBallCount.Apply(!options.isFullCount(), info->ballCount);
    uiBallCount.uiStrikeCount.Apply(!options.isFullCount(), info->strikeCount);
    // Either a time limit or a batter limit is enough to make the out row inactive.
    uiBallCount.uiOutCount.Apply(!options.isTimeLimit() && !options.isBatterLimit(), info->outCount);
}

void MatchGameScoreBoardUI::SetModeOption() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info) return;
    const GameModeOptionInfo& options = info->modeOptionInfo;
    for (ModeUI& mode : uiModeOption.uiModes) {
        Show(mode.root, options[mode.type]);
        // Tooltips are closed on every refresh, so one left open by a missed release does not stay
        // on screen.
        UIUtil::SetActive(mode.uiTooltip.get(), false);
    }
    // The text is written even when the batter limit is off; the root of its mode decides whether
    // it is seen.
    UIUtil::SetTextFormat(uiModeOption.label_BatterLimit.get(), 912023, options.batterCount,
                          options.batterMaxCount);
    Show(uiModeOption.rootTimer, options.isTimeLimit());
    // With the timer root hidden, the labels under it need no update.
    if (!options.isTimeLimit()) return;
    const int left = options.currTimer;
    engine::Text* timer = uiModeOption.label_Timer.get();
    UIUtil::SetActive(timer, left > 0);
    if (timer && left > 0) {
        // The remaining time is in seconds: 65 shows as 01:05.
        UIUtil::SetText(timer, fmt::format("{:02}:{:02}", left / 60, left % 60));
        // The colour changes for the last five seconds, so 6 still uses 10 and 5 uses 301.
        timer->SetColor(ContentsColorTBL::GetColor(left > 5 ? 10 : 301));
    }
    // At 0 or below, this sprite takes the place of the timer text hidden above.
    Show(uiModeOption.sprite_TimeOver, left <= 0);
}

// Returns the first entry of the type, or null when the list has none. The pointer goes into
// uiModes, so it must not be kept across a change of that list.
MatchGameScoreBoardUI::ModeUI* MatchGameScoreBoardUI::FindMode(ModeOptionType type) {
    for (ModeUI& mode : uiModeOption.uiModes)
        if (mode.type == type) return &mode;
    return nullptr;
}

void MatchGameScoreBoardUI::OnPressTooltip(ModeOptionType type) {
    if (ModeUI* mode = FindMode(type); mode && mode->uiTooltip) mode->uiTooltip->Active();
}

void MatchGameScoreBoardUI::OnReleaseTooltip(ModeOptionType type) {
    if (ModeUI* mode = FindMode(type); mode && mode->uiTooltip) mode->uiTooltip->Close();
}

void MatchGameScoreBoardUI::FindCandidates() {
    // Both are reset first, so a search that finds no team cannot leave the previous pair behind.
    subPlayer = currPlayer = nullptr;
    Match::Team* fielding = MatchView::DefenseOf(*this);
    Match::Team* batting = MatchView::AttackOf(*this);
    // When the user's team is fielding, the pair is the relief pitcher and the pitcher. Otherwise
    // it comes from the batting team: the substitute batter and the current one.
    if (fielding && fielding->isMyTeam()) {
        subPlayer = fielding->FindSubPitcher();
        currPlayer = fielding->pitcher();
    } else if (batting) {
        subPlayer = batting->FindSubBatter();
        currPlayer = batting->curBatter();
    }
}

// The two kinds of change are refused differently. A relief pitcher who may not come in yet is
// still shown, but locked, while a batter change over the limit hides the whole box.
void MatchGameScoreBoardUI::SetPlayerChange() {
    FindCandidates();
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!subPlayer || !info) {
        Show(uiPlayerChange.root, false);
        return;
    }
    // A substitute without a playerBase counts as a batter here and falls under the batter change
    // limit.
    const bool pitcher = subPlayer->playerBase && subPlayer->playerBase->isPitcher();
    bool allowed = true;
    if (pitcher) {
        // A reliever needs full stamina, and batterCount has to be above 0, so the change is
        // refused until a batter has been counted.
        allowed = subPlayer->staminaRate() >= 1.0f && info->batterCount > 0;
    } else if (info->changeCount >=
               LeagueConfigTBL::GetData(LeagueConfigTBL::LeagueConfigType::BatterChangeLimitCount)) {
        // The limit is reached at equality: with a limit of 3, the box is there after 2 changes
        // and gone after the third.
        Show(uiPlayerChange.root, false);
        return;
    }
    Show(uiPlayerChange.root, true);
    UIUtil::SetButtonEnabled(uiPlayerChange.button_Change.get(), allowed);
    if (PlayerSmallCard* card = uiPlayerChange.uiSmallCard.get()) {
        card->Apply(subPlayer->playerBase);
        // Only a pitcher can get here without being allowed, since the batter branch has already
        // returned in that case.
        card->SetLockActive(pitcher && !allowed);
        card->SetSelected(allowed, ChangeCardType::Src);
    }
    if (MatchPysicalChangeUI* stamina = uiPlayerChange.uiPysical.get()) stamina->Apply(subPlayer);
}

void MatchGameScoreBoardUI::OnRefreshStamina(const std::vector<std::any>& args) {
    // The arguments only signal that something changed. Their values are not read, because
    // SetPlayerChange takes the stamina from the player again.
    if (!args.empty()) SetPlayerChange();
}

void MatchGameScoreBoardUI::OnChangePlayer() {
    // In net play the match server makes the change and sends it to both players.
    GameManager* gm = MatchView::GameOf(*this);
    // The network branch returns before the local candidates are looked at, so it sends its
    // request even when subPlayer is null.
    if (gm && gm->isNetworkGame()) {
        if (gm->matchProtocol) gm->matchProtocol->OnSend_N_MATCH_PLAYER_CHANGE();
        return;
    }
    // Both players are needed for a local change, and FindCandidates can leave either one null.
    if (!subPlayer || !currPlayer) {
        engine::Log::Error("[Error] 후보 선수 없음");
        return;
    }
    if (gm && gm->gameInterface)
        gm->gameInterface->OnChangePlayerComplete(
            {Match::ChangeData{currPlayer->playerTID(), subPlayer->playerTID()}});
}
