#include "net/GProtocol.h"

#include <type_traits>

#include "foundation/MoneyType.h"
#include "model/UserInfo.h"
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

Result GProtocol::OnSend_R_LEAGUE() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_START() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_START, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_END() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_END, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_MATCHOVER() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_WINREWARD() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_WINREWARD, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_WINGAUGE() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_MATCHHISTORY() {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_LEAGUE_RANKER(std::uint8_t bPrev, int page) {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_RANKER, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(bPrev);
        w.Serialize(static_cast<std::int32_t>(page));
        return true;
    });
}

Result GProtocol::OnSend_R_LEAGUE_MATCHHISTORY_LINEUP(int matchIndex, int p1, int p2) {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY_LINEUP, PACKET_ENCRYPT_TYPE::pET_NONE,
                       [&](PacketWriter& w) {
                           for (int v : {matchIndex, p1, p2}) w.Serialize(static_cast<std::int32_t>(v));
                           return true;
                       });
}

Result GProtocol::OnRecv_A_LEAGUE(PacketRead& reader, LeagueMessages::LeagueInfo& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE);
    const std::uint8_t result = reader.ReadByte();
    out = LeagueMessages::LeagueInfo::Read(reader);
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_START(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_LEAGUE_START);
    return {reader.ReadByte(), 0};
}

Result GProtocol::OnRecv_A_LEAGUE_END(PacketRead& reader, int& itemBoxKey) {
    Release(PROTOCOL_TYPE::R_LEAGUE_END);
    const std::uint8_t result = reader.ReadByte();
    itemBoxKey = reader.ReadInt32();
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_MATCHOVER(PacketRead& reader, LeagueMessages::LeagueMatchOver& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER);
    const std::uint8_t result = reader.ReadByte();
    out = LeagueMessages::LeagueMatchOver::Read(reader);
    UserInfo::Inst().SetMoney(MoneyType::Gold, out.goldTotal);
    UserInfo::Inst().SetMoney(MoneyType::Cash, out.cashTotal);
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_WINREWARD(PacketRead& reader, LeagueMessages::LeagueWinReward& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_WINREWARD);
    const std::uint8_t result = reader.ReadByte();
    out = LeagueMessages::LeagueWinReward::Read(reader);
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_WINGAUGE(PacketRead& reader, LeagueMessages::LeagueWinGauge& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE);
    const std::uint8_t result = reader.ReadByte();
    out = LeagueMessages::LeagueWinGauge::Read(reader);
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_RANKER(PacketRead& reader, std::uint8_t& bPrev,
                                         std::vector<LeagueMessages::LeagueUser>& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_RANKER);
    LeagueMessages::LeagueRanker ranker = LeagueMessages::LeagueRanker::Read(reader);
    bPrev = ranker.bPrev;
    out = std::move(ranker.users);
    return Result::OK();
}

Result GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(PacketRead& reader,
                                               std::vector<LeagueMessages::LeagueMatchHistory>& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY);
    out = LeagueMessages::LeagueMatchHistoryList::Read(reader).matches;
    return {static_cast<std::uint16_t>(out.empty() ? 1 : 0), 0};
}

Result GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY_LINEUP(PacketRead& reader,
                                                      LeagueMessages::LeagueMatchHistoryLineup& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY_LINEUP);
    out = LeagueMessages::LeagueMatchHistoryLineup::Read(reader);
    return Result::OK();
}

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
