#pragma once
#include <functional>

class GameServer;
class PacketRead;
class ServerConnection;

// The tutorial's progress on the local server: the contents an account has reached and its step,
// kept in the club's game data (the login's E_LOAD_GAMEDATA carries them), so a restarted client
// resumes where its last save left it. A save marks the tutorial under way (state 1).
//
// Results of R_TUTORIAL_UPDATE: 1 not logged in, 2 a contents outside 1 to 6 or a step below 1,
// 3 the change could not be stored. Every answer carries the state, contents and step stored.
class TutorialService {
  public:
    static constexpr int kLastContents = 6;

    // Registers the handler (before Start).
    explicit TutorialService(GameServer& server);

    // Told, on the server's thread, when a club's save says its tutorial match is over (the first
    // save of the league reward's contents after the match's): the league pays its win.
    std::function<void(int userKey)> onMatchEnd;

  private:
    void OnUpdate(ServerConnection& connection, PacketRead& body);

    GameServer& server;
};
