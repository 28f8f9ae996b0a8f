#include "net/GProtocol.h"

#include "model/UserInfo.h"
#include "net/GServer.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"

namespace Net {

namespace {

using namespace AccountMessages;

template <typename WriteBody>
Result SendRequest(PROTOCOL_TYPE type, PACKET_ENCRYPT_TYPE cipher, WriteBody write) {
    if (!Packet::Lock(type)) return Result::Locked();
    PacketWriter w = NetworkManager::Inst().PacketEx(type, cipher);
    if (!write(w) || !w.SendPacketEx(false)) {
        Packet::Unlock(type);
        return Result::Failed();
    }
    return Result::OK();
}

void Release(PROTOCOL_TYPE request) { Packet::Unlock(request); }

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

Result GProtocol::OnSend_R_ACCOUNTID(const std::string& UID) {
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNTID, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.SerializeA(UID);
        return !w.isRefused();
    });
}

Result GProtocol::OnSend_R_ACCOUNT_INFO() {
    // The request has no fields, but a frame without a payload is refused by its receiver: one
    // zero byte stands in for the empty body, and the server reads nothing of it.
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNT_INFO, PACKET_ENCRYPT_TYPE::pET_NONE, [](PacketWriter& w) {
        w.Serialize(std::uint8_t{0});
        return true;
    });
}

Result GProtocol::OnSend_R_EMBLEM_TAKEON(int emblemID) {
    return SendRequest(PROTOCOL_TYPE::R_EMBLEM_TAKEON, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(emblemID));
        return true;
    });
}

Result GProtocol::OnSend_N_EMBLEM_NEWCLEAR(int emblemID) {
    PacketWriter w =
        NetworkManager::Inst().PacketEx(PROTOCOL_TYPE::N_EMBLEM_NEWCLEAR, PACKET_ENCRYPT_TYPE::pET_NONE);
    w.Serialize(static_cast<std::int32_t>(emblemID));
    return w.SendPacketEx(false) ? Result::OK() : Result::Failed();
}

Result GProtocol::OnSend_R_OPPONENT_INFO(int userKey, std::uint8_t division) {
    return SendRequest(PROTOCOL_TYPE::R_OPPONENT_INFO, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        return OpponentRequest{userKey, division}.Write(w);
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

Result GProtocol::OnRecv_A_ACCOUNTID(PacketRead& reader, TeamCreate::ConnectInfo& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNTID);
    TeamCreateMessages::AccountIdAnswer answer = TeamCreateMessages::AccountIdAnswer::Read(reader);
    out = std::move(answer.info);
    return {answer.result, 0};
}

Result GProtocol::OnRecv_E_ALRET(PacketRead& reader, Alerts& out) {
    out = Alerts::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_E_EMBLEM_UNLOCK(PacketRead& reader, EmblemUnlock& out) {
    out = EmblemUnlock::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_ACCOUNT_INFO(PacketRead& reader, AccountInfo& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    out = AccountInfo::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_EMBLEM_TAKEON(PacketRead& reader, EmblemTakeOn& out) {
    Release(PROTOCOL_TYPE::R_EMBLEM_TAKEON);
    out = EmblemTakeOn::Read(reader);
    if (out.result == 0) UserInfo::Inst().SetEmblem(out.emblemID);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_OPPONENT_INFO(PacketRead& reader, OpponentInfo& out) {
    Release(PROTOCOL_TYPE::R_OPPONENT_INFO);
    out = OpponentInfo::Read(reader);
    return Result::OK();
}

std::uint8_t GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader) { return reader.ReadByte(); }

}  // namespace Net
