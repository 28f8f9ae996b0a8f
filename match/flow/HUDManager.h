#pragma once
#include <functional>
#include <memory>

class GameManager;

// The head-up name tags of a match's players. The match only tells the tags when to fill and
// whether to show; the screens that draw them install the tags' maker, so a match that is not drawn
// has none and every call does nothing.
class HUDManager {
  public:
    // What draws the tags.
    class NameTag {
      public:
        virtual ~NameTag() = default;
        // Builds the tags of the players now on the field.
        virtual void SetItem() = 0;
        virtual void SetActive(bool value) = 0;
    };
    using NameTagMaker = std::function<std::unique_ptr<NameTag>(GameManager&)>;

    // Makes the tags with the installed maker, when there is one and the match is drawn.
    HUDManager(GameManager* gm, bool drawn);

    // Fills the tags (a batter has come up).
    void SetNameTag();
    void SetActive(bool value);

    // Set by the screens that draw the tags; empty where nothing is drawn.
    static inline NameTagMaker makeNameTag;

    GameManager* gameMgr;
    std::unique_ptr<NameTag> nameTag;
};
