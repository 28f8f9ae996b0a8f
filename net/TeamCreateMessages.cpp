/*
 * Moves the answer to an account lookup between the wire and a ConnectInfo. Read and Write name
 * the fields one by one in the same order, since nothing in the body labels them.
 */
#include "net/TeamCreateMessages.h"

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::TeamCreateMessages {

AccountIdAnswer AccountIdAnswer::Read(PacketRead& r) {
    AccountIdAnswer m;
    m.result = r.ReadByte();
    TeamCreate::ConnectInfo& info = m.info;
    info.UID = r.ReadStringA();
    info.userName = r.ReadString();
    info.division = r.ReadByte();
    info.userKey = r.ReadInt32();
    info.userExp = r.ReadInt32();
    info.nation = r.ReadInt32();
    info.leaguePoint = r.ReadInt32();
    info.lastDate = r.ReadInt32();
    return m;
}

bool AccountIdAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    // UID pairs SerializeA with ReadStringA, while the user name uses the plain calls; both ends
    // must keep each pairing.
    w.SerializeA(info.UID);
    w.Serialize(std::string_view(info.userName));
    w.Serialize(info.division);
    for (int value : {info.userKey, info.userExp, info.nation, info.leaguePoint, info.lastDate})
        w.Serialize(static_cast<std::int32_t>(value));
    return !w.isRefused();
}

}  // namespace Net::TeamCreateMessages
