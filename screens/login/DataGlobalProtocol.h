#pragma once
#include <cstdint>

#include "foundation/Singleton.h"

class PacketRead;

// The handlers of lobby messages that may arrive in any scene: the forced logout, the account
// profiles (own and other, opening the account popup), the emblem take-on, the team name answer,
// the notification marks, the item-box answers, the lineup copy and the card and emblem unlocks (each queued
// as a reveal). A type without a case is dropped.
class DataGlobalProtocol : public Singleton<DataGlobalProtocol> {
  public:
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);

  private:
    friend class Singleton<DataGlobalProtocol>;
    DataGlobalProtocol() = default;
};
