#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/AccountMessages.h"
#include "net/ItemMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Result.h"

class ItemPackageBoxInfo;
class PacketRead;

namespace Net {

// The lobby message catalogue of the account range: a sender per request (OnSend_), which takes
// the request's lock and queues its body, and a parser per answer or event (OnRecv_), which
// releases the lock of its request and reads the body into the record it is given. A request that
// cannot be queued releases its lock again and returns Failed at once; one whose id is still
// locked returns Locked and sends nothing. Parsers return the body's result byte as the server
// code; a failed result leaves the record as the body gave it, for the caller not to apply.
class GProtocol {
  public:
    // The data messages a login needs: E_LOAD_GAMEDATA and E_LOAD_CARDDATA.
    static constexpr std::uint8_t loginPacketCount = 2;

    static Result OnSend_R_ACCOUNT_LOGIN(const AccountMessages::AccountLogin& login);
    static Result OnSend_R_ACCOUNT_CREATE(int nationNo);
    static Result OnSend_R_USER_NAME(const std::string& userName);

    // Reads the result and, for 0 and 4, the lobby address and the reconnect ticket.
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, AccountMessages::LoginAnswer& out);
    static Result OnRecv_A_ACCOUNT_CREATE(PacketRead& reader);
    // Each counts one data message of the login (GServer).
    static Result OnRecv_E_LOAD_GAMEDATA(PacketRead& reader, AccountMessages::GameData& out);
    static Result OnRecv_E_LOAD_CARDDATA(PacketRead& reader, AccountMessages::CardData& out);
    static Result OnRecv_A_USER_NAME(PacketRead& reader, AccountMessages::UserName& out);
    static Result OnRecv_E_ALRET(PacketRead& reader, AccountMessages::Alerts& out);
    // The logout reason: 0 a login elsewhere, 1 maintenance.
    static std::uint8_t OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader);

    // Shows (true) or hides the waiting indicator; set by the UI. The item-box requests show it
    // until their answers arrive.
    static inline std::function<void(bool)> onWaiting;

    static Result OnSend_R_ITEMBOX_OPENING(int nOpenUID, int nItemID);
    static Result OnSend_R_ITEMBOX_INFO(int nOpenUID);
    // Takes the won item into the box held for the answer's key (out: that box, null when the
    // item manager holds none, and then nothing changes): money, card tokens or the inventory
    // by the item's effect, then the money totals, the open flag and the next key.
    static Result OnRecv_A_ITEMBOX_OPENING(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out);
    // A new box record from the answer (empty on failure); on success it is kept by the item
    // manager, and out is the record the manager holds for the key.
    static Result OnRecv_A_ITEMBOX_INFO(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out);
    // E_PLAYER_UNLOCK and E_EMBLEM_UNLOCK: the ids unlocked.
    static ItemMessages::Unlock OnRecv_E_UNLOCK(PacketRead& reader);
};

}  // namespace Net
