#pragma once

// Registers every engine scene of the game, in the order the scene table lists them: the start-up
// road, the match, the management screens, the content modes, the shop's screens and the new
// player's presentation. The roster scene is the lobby's home: no scene of its own stands for it.
class AppScenes {
  public:
    static void Register();
};
