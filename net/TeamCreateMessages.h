#pragma once
#include <cstdint>

#include "startup/ConnectInfo.h"

class PacketRead;
class PacketWriter;

// The bodies of club creation's own messages, read and written by the same code on both ends.
// Read throws PacketReadError for a body shorter than its fields.
namespace Net::TeamCreateMessages {

// A_ACCOUNTID (7022), read whole whatever the result: 0 the platform user id has a game account,
// 1 it has none.
struct AccountIdAnswer {
    std::uint8_t result = 0;
    TeamCreate::ConnectInfo info;

    static AccountIdAnswer Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::TeamCreateMessages
