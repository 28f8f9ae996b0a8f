#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"

class IScene;
class LineupScene;
class LineupSetInfo;
class PacketRead;
class PlayerBase;

// The lineup scene's lobby messages. Requests go out with their lock and the waiting indicator;
// each answer has already been applied to the rosters by the message catalogue when it arrives
// here, so this shows the result (a notice on success, a box with the reason on a refusal, whose
// code it also logs) and adjusts the scene. Cards unlocked while the screen is up are listed at
// once. Types it does not handle go to the global handlers.
class LineupSceneProtocol {
  public:
    // Keeps the scene when it is a LineupScene (else logs "[PROTOCOL] Break scene object failed!"
    // and returns false) and registers the receive callback.
    bool Initialize(IScene* scene);
    // Gives the receive callback back to the global handlers.
    void Destroy();

    void OnRecvMessage(std::uint16_t type, PacketRead& reader);

    // Each logs what it could not send. An id of a missing player goes as 0.
    void OnSend_N_MAIN_PLAYER(int tID);
    void OnSend_N_MAIN_ROSTER(int rosterNo);
    void OnSend_R_LINEUP_SWAPPLAYER(const LineupSetInfo& setInfo);
    void OnSend_R_LINEUP_SWAPPOSITION(const LineupSetInfo& setInfo);
    void OnSend_R_INVEN_SWAPPPLAYER(const LineupSetInfo& setInfo);
    void OnSend_R_TEAMCARD_LEVELUP(int playerTID);
    void OnSend_N_PLAYER_NEWCLEAR(int playerTID);
    void OnSend_R_LINEUP_OPTIMIZE(int rosterNum, const std::vector<std::shared_ptr<PlayerBase>>& lstLineup);

  private:
    void Adjust();

    engine::Handle<LineupScene> scene;
};
