#include "net/LeagueMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::LeagueMessages {

namespace {

using std::int32_t;
using std::uint8_t;

void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

void ReadHeader(PacketRead& r, MatchTeam& team) {
    team.userKey = r.ReadInt32();
    team.division = r.ReadByte();
    team.leaguePoint = r.ReadInt32();
    team.userName = r.ReadString();
    team.country = r.ReadInt32();
    team.userExp = r.ReadInt32();
    for (int& id : team.emblem) id = r.ReadInt32();
}

void WriteHeader(PacketWriter& w, const MatchTeam& team) {
    WriteInt(w, team.userKey);
    w.Serialize(team.division);
    WriteInt(w, team.leaguePoint);
    w.Serialize(std::string_view(team.userName));
    WriteInt(w, team.country);
    WriteInt(w, team.userExp);
    for (int id : team.emblem) WriteInt(w, id);
}

void ReadPlayers(PacketRead& r, MatchTeam& team) {
    team.Clear();
    const int n = r.ReadByte();
    team.listPlayer.reserve(n);
    for (int i = 0; i < n; ++i) {
        MatchPlayer p;
        p.playerID = r.ReadInt32();
        p.playerLv = r.ReadByte();
        p.position = r.ReadByte();
        p.index = r.ReadByte();
        p.costumeID = r.ReadInt32();
        team.listPlayer.push_back(p);
    }
}

void WritePlayers(PacketWriter& w, const MatchTeam& team) {
    w.Serialize(static_cast<uint8_t>(team.listPlayer.size()));
    for (const MatchPlayer& p : team.listPlayer) {
        WriteInt(w, p.playerID);
        w.Serialize(static_cast<uint8_t>(p.playerLv));
        w.Serialize(static_cast<uint8_t>(p.position));
        w.Serialize(static_cast<uint8_t>(p.index));
        WriteInt(w, p.costumeID);
    }
}

}  // namespace

MatchSvrInfo MatchSvrInfo::Read(PacketRead& r) {
    MatchSvrInfo m;
    m.matchUID = r.ReadInt32();
    m.matchMode = r.ReadByte();
    m.matchSvrAdress = r.ReadStringA();
    m.matchSvrPort = r.ReadUInt16();
    return m;
}

bool MatchSvrInfo::Write(PacketWriter& w) const {
    WriteInt(w, matchUID);
    w.Serialize(matchMode);
    w.SerializeA(matchSvrAdress);
    w.Serialize(matchSvrPort);
    return !w.isRefused();
}

void MatchTeam::AddPlayer(int id, int level, int position, int index, int costume) {
    listPlayer.push_back({id, level, position, index, costume});
}

MatchData MatchData::Read(PacketRead& r) {
    MatchData m;
    m.matchMode = r.ReadByte();
    m.matchStyle = r.ReadByte();
    m.matchStadiumID = r.ReadInt32();
    m.awayIsUser = r.ReadByte() != 0;
    m.homeIsUser = r.ReadByte() != 0;
    ReadHeader(r, m.away);
    ReadHeader(r, m.home);
    ReadPlayers(r, m.away);
    ReadPlayers(r, m.home);
    return m;
}

bool MatchData::Write(PacketWriter& w) const {
    for (const MatchTeam* team : {&away, &home})
        if (team->listPlayer.size() > std::numeric_limits<uint8_t>::max()) return false;
    w.Serialize(matchMode);
    w.Serialize(matchStyle);
    WriteInt(w, matchStadiumID);
    w.Serialize(static_cast<uint8_t>(awayIsUser ? 1 : 0));
    w.Serialize(static_cast<uint8_t>(homeIsUser ? 1 : 0));
    WriteHeader(w, away);
    WriteHeader(w, home);
    WritePlayers(w, away);
    WritePlayers(w, home);
    return !w.isRefused();
}

MatchLogin MatchLogin::Read(PacketRead& r) {
    MatchLogin m;
    m.account = AccountMessages::AccountLogin::Read(r);
    m.matchUID = r.ReadInt32();
    return m;
}

bool MatchLogin::Write(PacketWriter& w) const {
    if (!account.Write(w)) return false;
    WriteInt(w, matchUID);
    return !w.isRefused();
}

}  // namespace Net::LeagueMessages
