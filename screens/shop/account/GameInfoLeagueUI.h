#pragma once
#include "engine/Authored.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/UIBase.h"

class AccountInfo;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The league standing of the shown account: the current, the previous and the best season, each
// with its league's badge, name and points or a no-league line.
class GameInfoLeagueUI : public UIBase, public engine::Authored {
  public:
    struct Season {
        engine::Handle<engine::Text> label_Title, label_League, label_Point, label_PointTitle,
            label_NonLeague;
        engine::Handle<engine::GameObject> group;  // shown while the season has points
        Unit::LeagueBadgeUI::BadgeUI badge;        // the league's emblem on its background

        void Fields(engine::FieldVisitor& v);
    };

    void Init() override;
    void Apply(const AccountInfo& info);

    void Fields(engine::FieldVisitor& v) override;

  private:
    // The group and texts of one season; a negative value is no season.
    static void SetSeason(Season& season, int points);

    Season current, prev, best;
    engine::Handle<engine::Text> label_EndTime, label_Tip, label_League;
};
