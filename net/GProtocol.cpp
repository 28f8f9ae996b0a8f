#include "net/GProtocol.h"

#include <type_traits>

#include "net/GServer.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"
#include "net/PacketRead.h"

namespace Net {

namespace {

using namespace AccountMessages;

template <typename Type, typename WriteBody>
Result SendRequest(Type type, PACKET_ENCRYPT_TYPE cipher, WriteBody write) {
    if (!Packet::Lock(type)) return Result::Locked();
    PacketWriter w = NetworkManager::Inst().PacketEx(type, cipher);
    constexpr bool toMatch = std::is_same_v<Type, PROTOCOL_TYPE_AX>;
    if (!write(w) || !(toMatch ? w.SendPacketAx(false) : w.SendPacketEx(false))) {
        Packet::Unlock(type);
        return Result::Failed();
    }
    return Result::OK();
}

template <typename Type>
void Release(Type request) {
    Packet::Unlock(request);
}

// A body the catalogue gives as empty goes as one zero byte, which nobody reads: both ends refuse
// a frame without payload.
bool Empty(PacketWriter& w) {
    w.Serialize(std::uint8_t{0});
    return true;
}

}  // namespace

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const AccountLogin& login) {
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNT_LOGIN, PACKET_ENCRYPT_TYPE::pET_AES,
                       [&](PacketWriter& w) { return login.Write(w); });
}

Result GProtocol::OnSend_R_ACCOUNT_CREATE(int nationNo) {
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNT_CREATE, PACKET_ENCRYPT_TYPE::pET_AES, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(nationNo));
        return true;
    });
}

Result GProtocol::OnSend_R_USER_NAME(const std::string& userName) {
    return SendRequest(PROTOCOL_TYPE::R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(std::string_view(userName));
        return !w.isRefused();
    });
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, LoginAnswer& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    out = LoginAnswer::Read(reader);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_ACCOUNT_CREATE(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_CREATE);
    return {reader.ReadByte(), 0};
}

Result GProtocol::OnRecv_E_LOAD_GAMEDATA(PacketRead& reader, GameData& out) {
    Release(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    out = GameData::Read(reader);
    GServer::OnAddLoadDataCount(1);
    return Result::OK();
}

Result GProtocol::OnRecv_E_LOAD_CARDDATA(PacketRead& reader, CardData& out) {
    Release(PROTOCOL_TYPE::E_LOAD_CARDDATA);
    out = CardData::Read(reader);
    GServer::OnAddLoadDataCount(1);
    return Result::OK();
}

Result GProtocol::OnRecv_A_USER_NAME(PacketRead& reader, UserName& out) {
    Release(PROTOCOL_TYPE::R_USER_NAME);
    out = UserName::Read(reader);
    return {out.result, 0};
}

Result GProtocol::OnRecv_E_ALRET(PacketRead& reader, Alerts& out) {
    out = Alerts::Read(reader);
    return Result::OK();
}

std::uint8_t GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader) { return reader.ReadByte(); }

Result GProtocol::OnSend_R_LEAGUE_Q_ENTER() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_Q_ENTER, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_Q_EXIT() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_Q_EXIT, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const AccountLogin& login, int matchUID) {
    return SendRequest(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN, PACKET_ENCRYPT_TYPE::pET_NONE,
                       [&](PacketWriter& w) {
                           return LeagueMessages::MatchLogin{login, matchUID}.Write(w);
                       });
}

Result GProtocol::OnRecv_A_LEAGUE_Q_ENTER(PacketRead& reader, int& searchSecond) {
    Release(PROTOCOL_TYPE::R_LEAGUE_Q_ENTER);
    const std::uint8_t result = reader.ReadByte();
    searchSecond = reader.ReadInt32();
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_Q_EXIT(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_LEAGUE_Q_EXIT);
    return {reader.ReadByte(), 0};
}

Result GProtocol::OnRecv_E_MATCH_SERVER(PacketRead& reader, MatchSvrInfo& svrInfo) {
    svrInfo = MatchSvrInfo::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(PacketRead& reader) {
    Release(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN);
    return {reader.ReadByte(), 0};
}

Result GProtocol::OnRecv_E_MATCH_DATA(PacketRead& reader, MatchData& matchData) {
    matchData = MatchData::Read(reader);
    return Result::OK();
}

}  // namespace Net
