#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The plain text board shown with the main board: runs, the inning with its ordinal suffix, the
// ball and strike count, outs and the fielding pitcher's pitch count. Every part may be missing.
class GameBoardUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    struct TeamInfo {
        engine::Handle<engine::Text> txtScore;
    };
    struct InningInfo {
        engine::Handle<engine::GameObject> goTopInning, goBotInning;
        engine::Handle<engine::Text> txt_Inning, txt_InningTitle;
    };
    struct BallCountInfo {
        engine::Handle<engine::Text> txt_ballCount, txt_out, txt_pitchCount;
    };

    // "ST", "ND", "RD" for the first three innings, "TH" for every other.
    static const char* InningTitle(int inning);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}
    void SetActive(GameStateType state);
    using UIBase::SetActive;

    void Apply();
    void Refresh();
    // Drops the references to its parts.
    void Clear() override;

    void Fields(engine::FieldVisitor& v) override;

    TeamInfo info_HomeTeam, info_AwayTeam;
    InningInfo info_inning;
    BallCountInfo info_ballCount;
};
