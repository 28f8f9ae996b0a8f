#pragma once
#include "engine/Object.h"
#include "match/characters/FieldType.h"
#include "net/LeagueMessages.h"

namespace engine {
class Component;
class FieldVisitor;
class GameObject;
class Text;
}  // namespace engine
namespace Unit {
class EmblemBaseUI;
class UnitUserUI;
}  // namespace Unit

// One user's panel on the match's boards, banners and end screens: the account line, the emblem,
// the score and the marks. Every part may be missing from a template; missing parts are skipped.
struct MatchUserInfoUI {
    engine::Handle<engine::GameObject> root;
    engine::Handle<Unit::UnitUserUI> unit_user;
    engine::Handle<engine::GameObject> rootEmblem;
    engine::Handle<Unit::EmblemBaseUI> unit_emblem;
    engine::Handle<engine::GameObject> sprite_MyTeamDeco, sprite_OtherTeamDeco, sprite_GoodIcon,
        sprite_GradeIcon, sprite_MyTeamIcon, sprite_Win, sprite_Draw, sprite_Lose;
    engine::Handle<engine::Text> label_Level, label_Score, label_GradePoint;
    FieldType fieldType = FieldType::Away;

    // Stores the side and makes the emblem widget ("AccountEmblem/EmblemBaseUI") under rootEmblem
    // when the panel has none.
    void Init(FieldType type);
    // The account line and the emblem of the team.
    void SetUser(const Net::LeagueMessages::MatchTeam& team);
    // The my-team icon and decoration, or the other team's decoration.
    void SetMine(bool mine);
    // The win, lose and draw images: at most one is shown.
    void SetResult(int matchResult);
    // The score as a plain integer in a contents colour.
    void SetScore(int score, int colorTID);

    void Fields(engine::FieldVisitor& v);

    // The club of that side in the set-up of the match the board shows; an empty record without
    // one.
    static const Net::LeagueMessages::MatchTeam& TeamOf(const engine::Component& board, FieldType type);
    // The team's user is the one logged in on this device.
    static bool IsMine(const Net::LeagueMessages::MatchTeam& team);
    // A team record that names a user: the match record holds none for a side before the match
    // server has sent it.
    static bool HasTeam(const Net::LeagueMessages::MatchTeam& team);
};
