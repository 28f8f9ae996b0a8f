#pragma once
#include <cstdint>
#include <vector>

#include "net/LeagueMessages.h"

class PacketRead;

// The handlers of lobby messages that may arrive in any scene: the forced logout, the account
// profiles (own and other, opening the account popup), the platform account lookup of the open
// popup, the emblem take-on, the team name answer, the lineup copy, the notification marks, the
// item-box answers, the card and emblem unlocks (each queued as a reveal), the quests' progress
// (the progress notice) and the tutorial's saves. A type without a case is dropped.
class DataGlobalProtocol {
  public:
    // This thread's one instance (see Singleton).
    static DataGlobalProtocol& Inst();

    void OnRecvMessage(std::uint16_t type, PacketRead& reader);
    // The match-server messages no scene handles: none may arrive in any scene, so each is logged
    // and dropped.
    void OnRecvMessageAx(std::uint16_t type, PacketRead& reader);

    // R_LINEUP_COPY: each player's position, slot index and id into the roster.
    static void OnSend_R_LINEUP_COPY(std::uint8_t rosterNo,
                                     const std::vector<Net::LeagueMessages::LeaguePlayer>& lineup);

    // R_TUTORIAL_UPDATE through the tutorial manager, which keeps the progress until it is
    // confirmed.
    static void OnSend_R_TUTORIAL_UPDATE(int tutorialID, int stepNo);

  private:
    DataGlobalProtocol() = default;
};
