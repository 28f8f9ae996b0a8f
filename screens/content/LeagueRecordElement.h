#pragma once
#include <array>
#include <functional>

#include "engine/Authored.h"
#include "net/LeagueMessages.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace Unit {
class EmblemBaseUI;
class UnitUserUI;
}  // namespace Unit
namespace engine {
class FieldVisitor;
class GameObject;
class Text;
}  // namespace engine

// One match of the record box: its result and age, both sides (the own account first) with
// points, score, emblem and the good-play mark, the points the own account gained or lost, and
// a lineup button per side.
class LeagueRecordElement : public UIBase, public engine::Authored {
  public:
    struct LeagueRecordUser {
        engine::Handle<Unit::UnitUserUI> unitUser;
        engine::Handle<Unit::EmblemBaseUI> unitEmblem;
        engine::Handle<engine::GameObject> goGoodPlayer;
        engine::Handle<engine::Text> label_LeaguePoint, label_ObtainPoint, label_Score, label_Roster;

        // Obtained points show only when not 0 (911035 for a gain, 911036 for a loss); the
        // score's colour follows the side's result.
        void Apply(const Net::LeagueMessages::LeagueUser& user, int obtainPoint, int goodUserKey,
                   int matchResult, int matchScore);
        void Fields(engine::FieldVisitor& v);
    };

    // The own side is the local account's; a record it played no side of shows nothing.
    void Apply(const Net::LeagueMessages::LeagueMatchHistory& info);
    void OnClickRoster() {
        if (onClickRoster) onClickRoster(matchHistory.matchIndex, p1, p2);
    }
    void OnClickDestRoster() {
        if (onClickRoster) onClickRoster(matchHistory.matchIndex, p2, p1);
    }

    std::function<void(int matchIndex, int p1, int p2)> onClickRoster;
    Net::LeagueMessages::LeagueMatchHistory matchHistory;
    int p1 = 0, p2 = 0;

    engine::Handle<AtlasImage> sprite_MatchResult;
    engine::Handle<engine::Text> label_MatchResult, label_MatchEndTime;
    std::array<LeagueRecordUser, 2> uileagueUser;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
