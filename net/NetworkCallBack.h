#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "net/NetworkConstants.h"

class PacketRead;

// What a connect callback is told.
struct NetworkResult {
    bool bResult = false;
    std::string strErrorMessage;  // empty as produced
    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
};

// The callback types of the network client. A message callback gets the frame's 16-bit type (a
// lobby PROTOCOL_TYPE or a match PROTOCOL_TYPE_AX id) and a reader over the payload; an error
// it raises is caught by the driver and reported through INetworkAction::OnException.
class NetworkCallBack {
  public:
    using OnConnectResult = std::function<void(NetworkResult result)>;
    using OnRecvMessage = std::function<void(std::uint16_t type, PacketRead& reader)>;
    using OnRecvMessageAx = std::function<void(std::uint16_t type, PacketRead& reader)>;
};
