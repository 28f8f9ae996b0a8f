#include "net/GProtocol.h"

#include "model/CardManager.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GServer.h"
#include "net/ItemMessages.h"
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

void Waiting(bool show) {
    if (GProtocol::onWaiting) GProtocol::onWaiting(show);
}

template <typename WriteBody>
Result SendWaited(PROTOCOL_TYPE type, WriteBody write) {
    Result result = SendRequest(type, PACKET_ENCRYPT_TYPE::pET_NONE, write);
    if (result.isOK()) Waiting(true);
    return result;
}

// The unit an opened item adds to its box, by the item's effect; nothing for a card the card
// manager does not know.
void TakeItem(ItemPackageBoxInfo& box, const ItemData& row, const ItemMessages::OpeningAnswer& answer) {
    UserInfo& user = UserInfo::Inst();
    auto money = [&](MoneyType type) {
        const int prev = user.GetMoney(type);
        box.AddItemUnit(
            PackageItemUnit(row.TID, answer.itemCount, prev, std::int64_t{prev} + answer.itemCount));
    };
    switch (row.itemEffectType) {
        case ItemEffectType::Gold:
            return money(MoneyType::Gold);
        case ItemEffectType::Dia:
            return money(MoneyType::Cash);
        case ItemEffectType::CCoin:
            return money(MoneyType::CCoin);
        case ItemEffectType::Card: {
            std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(row.itemEffectValue);
            if (!card) return;
            // A card at its top level takes no tokens: the server pays card coins instead.
            if (card->IsMaxLevel()) {
                const int prev = user.GetMoney(MoneyType::CCoin);
                PackageItemUnit unit(row.TID, answer.ccoin - prev, prev, answer.ccoin, card->Clone());
                return box.AddItemUnit(std::move(unit));
            }
            const int prev = card->totalToken;
            box.AddItemUnit(PackageItemUnit(row.TID, answer.itemCount, prev,
                                            std::int64_t{prev} + answer.itemCount, card->Clone()));
            card->totalToken += answer.itemCount;
            if (!card->isHave) {
                card->isHave = true;
                card->isNew = true;
            }
            return;
        }
        default: {
            const int prev = InvenManager::Inst().GetItemCount(row.TID);
            box.AddItemUnit(
                PackageItemUnit(row.TID, answer.itemCount, prev, std::int64_t{prev} + answer.itemCount));
            InvenManager::Inst().Add(row.TID, answer.itemCount);
        }
    }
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

Result GProtocol::OnSend_R_ITEMBOX_OPENING(int nOpenUID, int nItemID) {
    return SendWaited(PROTOCOL_TYPE::R_ITEMBOX_OPENING, [&](PacketWriter& w) {
        return ItemMessages::ItemBoxOpening{nOpenUID, nItemID}.Write(w);
    });
}

Result GProtocol::OnSend_R_ITEMBOX_INFO(int nOpenUID) {
    return SendWaited(PROTOCOL_TYPE::R_ITEMBOX_INFO, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(nOpenUID));
        return true;
    });
}

Result GProtocol::OnRecv_A_ITEMBOX_OPENING(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out) {
    Release(PROTOCOL_TYPE::R_ITEMBOX_OPENING);
    Waiting(false);
    out = nullptr;
    const ItemMessages::OpeningAnswer answer = ItemMessages::OpeningAnswer::Read(reader);
    if (answer.result != 0) return {answer.result, 0};
    ItemManager& items = ItemManager::Inst();
    out = items.GetPackageBoxInfo(answer.key);
    if (!out) return Result::OK();
    if (const ItemData* row = Manage::Utility::GetItemData(answer.itemID)) TakeItem(*out, *row, answer);
    UserInfo& user = UserInfo::Inst();
    user.SetMoney(MoneyType::Gold, answer.gold);
    user.SetMoney(MoneyType::Cash, answer.cash);
    user.SetMoney(MoneyType::CCoin, answer.ccoin);
    out->isOpen = answer.isOpen;
    out->nextKey = answer.nextKey;
    if (answer.isOpen != 0) items.ClearOpenKey();
    return Result::OK();
}

ItemMessages::Unlock GProtocol::OnRecv_E_UNLOCK(PacketRead& reader) {
    return ItemMessages::Unlock::Read(reader);
}

Result GProtocol::OnRecv_A_ITEMBOX_INFO(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out) {
    Release(PROTOCOL_TYPE::R_ITEMBOX_INFO);
    Waiting(false);
    out = std::make_shared<ItemPackageBoxInfo>();
    const ItemMessages::BoxInfoAnswer answer = ItemMessages::BoxInfoAnswer::Read(reader);
    if (answer.result != 0) return {answer.result, 0};
    out->key = answer.key;
    out->itemID = answer.itemID;
    out->itemCount = answer.itemCount;
    out->bundleCount = answer.bundleCount;
    for (const ItemMessages::BoxInfoAnswer::Taken& taken : answer.taken) {
        const ItemData* row = Manage::Utility::GetItemData(taken.itemID);
        if (!row) continue;
        switch (row->itemEffectType) {
            case ItemEffectType::Gold:
            case ItemEffectType::Dia:
            case ItemEffectType::LevelUp:
                out->AddItemUnit(PackageItemUnit(row->TID, taken.count, 0, 0));
                break;
            case ItemEffectType::Card:
                if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(row->itemEffectValue))
                    out->AddItemUnit(
                        PackageItemUnit(row->TID, taken.count, 0, card->totalToken, card->Clone()));
                break;
            default:
                break;
        }
    }
    out = ItemManager::Inst().AddPackageBoxInfo(out);
    return Result::OK();
}

}  // namespace Net
