#pragma once

class LeagueMainScene;
class LineupMainScene;
class ShopMainSubScene;
class TutorialGroupUI;

// The screens the lobby tutorials operate, found through the app's current scene: each is there
// only while its scene is the current one and shows that sub-scene; else null.
class TutorialScreens {
  public:
    static LeagueMainScene* LeagueMain();
    static LineupMainScene* LineupMain();
    static ShopMainSubScene* ShopMain();
    // The open guide overlay, or null.
    static TutorialGroupUI* Overlay();
};
