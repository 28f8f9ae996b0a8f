#pragma once
#include <cstdint>

#include "foundation/Singleton.h"

class PacketRead;

// The handlers of lobby messages that may arrive in any scene: the forced logout, the account
// profiles (own and other, opening the account popup), the emblem take-on and unlocks, the team
// name answer and the notification marks. A type without a case is dropped.
class DataGlobalProtocol : public Singleton<DataGlobalProtocol> {
  public:
    void OnRecvMessage(std::uint16_t type, PacketRead& reader);

  private:
    friend class Singleton<DataGlobalProtocol>;
    DataGlobalProtocol() = default;
};
