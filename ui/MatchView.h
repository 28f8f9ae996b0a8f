#pragma once
#include <memory>

#include "engine/Component.h"

class GameManager;
struct MatchSetup;
namespace Match {
class GameInfo;
class Team;
}  // namespace Match

// The match that the panels under an object show, on the root that hangs them (the match scene's
// UI root, a canvas of a match's boards): a panel asks the nearest view above it for its match,
// not the thread's current one, so a panel always shows the match it was made for.
class MatchView : public engine::Component {
  public:
    // Null before the match is built and once it is gone.
    GameManager* gameMgr = nullptr;
    // What the match was built from; null for a view without a set-up.
    std::shared_ptr<const MatchSetup> setup;

    // The view on the panel's object or the nearest above it; null without one.
    static MatchView* Of(const engine::Component& panel);
    // Of(panel)'s match; null without a view or a match.
    static GameManager* GameOf(const engine::Component& panel);
    // The record of that match's play; null without a match.
    static Match::GameInfo* InfoOf(const engine::Component& panel);
    // That match's batting and fielding sides; null without a match.
    static Match::Team* AttackOf(const engine::Component& panel);
    static Match::Team* DefenseOf(const engine::Component& panel);
};
