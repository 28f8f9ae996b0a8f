/*
 * Sends the client's requests and notices and applies what the servers answer. A request goes
 * through SendRequest, which locks its type until the matching OnRecv handler releases it, so a
 * type has one request pending at a time. SendWaited also shows the waiting indicator, which the
 * handlers of its requests hide again. A handler that releases a lock does so before it reads,
 * then fills the caller's out parameter, updates the managers or does both. Notices take no lock,
 * because no answer would release it.
 */
#include "net/GProtocol.h"

#include <type_traits>

#include "engine/Log.h"
#include "foundation/MoneyType.h"
#include "model/CardManager.h"
#include "model/CostumeData.h"
#include "model/CostumeManager.h"
#include "model/ExpupDirectInfo.h"
#include "model/GoodsInfo.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/ShopManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GServer.h"
#include "net/ItemMessages.h"
#include "net/LeagueInfo.h"
#include "net/MatchMessages.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/ShopMessages.h"
#include "tables/PlayerCostumeTBL.h"

namespace Net {

namespace {

using namespace AccountMessages;

// Locks the type, lets write fill the body and sends the packet. The lock stays held after OK, and
// the handler of the answer has to release it; after Failed it is already free and the request may
// be tried again.
template <typename Type, typename WriteBody>
Result SendRequest(Type type, PACKET_ENCRYPT_TYPE cipher, WriteBody write) {
    // An earlier request of this type still waits for its answer. Nothing is written, and the lock
    // stays with that request.
    if (!Packet::Lock(type)) return Result::Locked();
    PacketWriter w = NetworkManager::Inst().PacketEx(type, cipher);
    // The enum of the type picks the connection at compile time: a PROTOCOL_TYPE_AX goes out
    // through SendPacketAx, a PROTOCOL_TYPE through SendPacketEx.
    constexpr bool toMatch = std::is_same_v<Type, PROTOCOL_TYPE_AX>;
    // The test stops at a body that could not be written, so a partial body is not sent.
    if (!write(w) || !(toMatch ? w.SendPacketAx(false) : w.SendPacketEx(false))) {
        // No answer will come for a request that did not go out, so without this the type would
        // stay locked.
        Packet::Unlock(type);
        return Result::Failed();
    }
    return Result::OK();
}

// Handlers call this before they read the body: a read that throws on a short body then leaves the
// type free for another request.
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

// For messages without an answer: no lock and no waiting indicator, so the same notice may be sent
// again at once.
template <typename WriteBody>
Result SendNotice(PROTOCOL_TYPE type, WriteBody write) {
    PacketWriter w = NetworkManager::Inst().PacketEx(type, PACKET_ENCRYPT_TYPE::pET_NONE);
    if (!write(w) || !w.SendPacketEx(false)) return Result::Failed();
    return Result::OK();
}

// The shared sender of the three swap requests. Both ids go as a SwapRequest, first before second,
// so the callers' argument order is the wire order.
Result SendPair(PROTOCOL_TYPE type, int first, int second) {
    return SendRequest(type, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        return LineupMessages::SwapRequest{first, second}.Write(w);
    });
}

// A player id without a card empties the slot.
void ApplySlot(Roster& roster, int index, std::uint8_t position, int playerID) {
    roster.ApplyLineup(index, static_cast<PlayerPosition>(position), CardManager::Inst().Find(playerID));
}

// Looks up the roster that is selected at the time of the answer. When it is missing the error is
// logged under the answer's name and null is returned; callers then skip the change but still
// report OK, as the server has accepted the request.
Roster* MainRoster(std::string_view answer) {
    Roster* roster = RosterManager::Inst().FindRoster(RosterManager::Inst().rosterNo());
    if (!roster)
        engine::Log::Error("[LINEUP] {0}: the main roster({1}) is missing; nothing applied", answer,
                           RosterManager::Inst().rosterNo());
    return roster;
}

// Shared by the player swap and the position swap, whose answers have one layout. request names
// the lock to release, answer only the log text.
Result ApplySwap(PacketRead& reader, PROTOCOL_TYPE request, std::string_view answer) {
    Release(request);
    const LineupMessages::SwapAnswer m = LineupMessages::SwapAnswer::Read(reader);
    // A refused swap leaves the roster as it was.
    if (m.result != 0) return {m.result, 0};
    if (Roster* roster = MainRoster(answer)) {
        // Both slots take the index, position and player the server names; nothing is worked out
        // from the roster's own state. b goes in before a, so the second call works on what the
        // first left.
        ApplySlot(*roster, m.b.index, m.b.position, m.b.playerID);
        ApplySlot(*roster, m.a.index, m.a.position, m.a.playerID);
    }
    return Result::OK();
}

// The callback is optional; without one the indicator calls do nothing.
void Waiting(bool show) {
    if (GProtocol::onWaiting) GProtocol::onWaiting(show);
}

// The indicator appears only when the request has gone out. After Locked or Failed no answer of
// this call would hide it. A handler for a request sent this way therefore has to call
// Waiting(false), on its error paths too.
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
    // Only describes the gain; the balance itself is set later from the answer's totals. With 500
    // held and an itemCount of 100, the unit shows 100, from 500 to 600. The sum is made in 64
    // bits so that it cannot overflow an int.
    auto money = [&](MoneyType type) {
        // Has to be the balance before the opening, so TakeItem must run before the caller stores
        // the new totals.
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
                // The gain is the difference between the server's new total and the balance still
                // held: 300 before and 350 in the answer show 50 coins. Had the new total been
                // stored already, this would show 0.
                const int prev = user.GetMoney(MoneyType::CCoin);
                PackageItemUnit unit(row.TID, answer.ccoin - prev, prev, answer.ccoin, card->Clone());
                return box.AddItemUnit(std::move(unit));
            }
            const int prev = card->totalToken;
            // The clone is made before the tokens are added and the card is marked as owned, so
            // the unit keeps the card as it was before the opening.
            box.AddItemUnit(PackageItemUnit(row.TID, answer.itemCount, prev,
                                            std::int64_t{prev} + answer.itemCount, card->Clone()));
            card->totalToken += answer.itemCount;
            // Only the first copy marks a card as new; further copies of an owned card leave isNew
            // alone.
            if (!card->isHave) {
                card->isHave = true;
                card->isNew = true;
            }
            return;
        }
        default: {
            // Items of other effects go to the inventory. The count is read before Add, so the
            // unit shows the step from the old count to the new one.
            const int prev = InvenManager::Inst().GetItemCount(row.TID);
            box.AddItemUnit(
                PackageItemUnit(row.TID, answer.itemCount, prev, std::int64_t{prev} + answer.itemCount));
            InvenManager::Inst().Add(row.TID, answer.itemCount);
        }
    }
}

}  // namespace

// The login body goes with the AES cipher, as the account creation does; the other requests of
// this connection use pET_NONE.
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

// Write failure is passed on: a name the writer refuses gives Failed, with the lock released
// again.
Result GProtocol::OnSend_R_USER_NAME(const std::string& userName) {
    return SendRequest(PROTOCOL_TYPE::R_USER_NAME, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(std::string_view(userName));
        return !w.isRefused();
    });
}

Result GProtocol::OnSend_R_ACCOUNTID(const std::string& UID) {
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNTID, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        // SerializeA, not the string_view form used for the user name; the receiver reads the two
        // differently, so they cannot be exchanged.
        w.SerializeA(UID);
        return !w.isRefused();
    });
}

Result GProtocol::OnSend_R_ACCOUNT_INFO() {
    return SendRequest(PROTOCOL_TYPE::R_ACCOUNT_INFO, PACKET_ENCRYPT_TYPE::pET_NONE, Empty);
}

Result GProtocol::OnSend_R_EMBLEM_TAKEON(int emblemID) {
    return SendRequest(PROTOCOL_TYPE::R_EMBLEM_TAKEON, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(emblemID));
        return true;
    });
}

// Takes no lock, as a notice; it does by hand what SendNotice does for the others.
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

// out is filled whatever the result, and the result is returned as well, so a caller can test
// either.
Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, LoginAnswer& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
    out = LoginAnswer::Read(reader);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_ACCOUNT_CREATE(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_CREATE);
    return {reader.ReadByte(), 0};
}

// The load messages release a lock under their own type, not under that of a request.
Result GProtocol::OnRecv_E_LOAD_GAMEDATA(PacketRead& reader, GameData& out) {
    Release(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    out = GameData::Read(reader);
    // Counted after the read, so a body that throws is not counted as loaded.
    // OnRecv_E_LOAD_CARDDATA adds to the same count: the two messages together make 2.
    GServer::OnAddLoadDataCount(1);
    return Result::OK();
}

Result GProtocol::OnRecv_E_LOAD_CARDDATA(PacketRead& reader, CardData& out) {
    Release(PROTOCOL_TYPE::E_LOAD_CARDDATA);
    out = CardData::Read(reader);
    GServer::OnAddLoadDataCount(1);
    return Result::OK();
}

// The answer repeats its result in out.result; a nonzero one is no exception but an ordinary
// return value here.
Result GProtocol::OnRecv_A_USER_NAME(PacketRead& reader, UserName& out) {
    Release(PROTOCOL_TYPE::R_USER_NAME);
    out = UserName::Read(reader);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_ACCOUNTID(PacketRead& reader, TeamCreate::ConnectInfo& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNTID);
    TeamCreateMessages::AccountIdAnswer answer = TeamCreateMessages::AccountIdAnswer::Read(reader);
    // answer is a local that is not used for its info again, so the info is moved out, also when
    // the result is nonzero.
    out = std::move(answer.info);
    return {answer.result, 0};
}

// Sent by the server unasked, so there is no lock to release; the same holds for the emblem unlock
// below.
Result GProtocol::OnRecv_E_ALRET(PacketRead& reader, Alerts& out) {
    out = Alerts::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_E_EMBLEM_UNLOCK(PacketRead& reader, EmblemUnlock& out) {
    out = EmblemUnlock::Read(reader);
    return Result::OK();
}

// The answer has no result of its own, so a body that can be read counts as OK.
Result GProtocol::OnRecv_A_ACCOUNT_INFO(PacketRead& reader, AccountInfo& out) {
    Release(PROTOCOL_TYPE::R_ACCOUNT_INFO);
    out = AccountInfo::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_EMBLEM_TAKEON(PacketRead& reader, EmblemTakeOn& out) {
    Release(PROTOCOL_TYPE::R_EMBLEM_TAKEON);
    out = EmblemTakeOn::Read(reader);
    // The emblem changes only once the server agrees; with another result the user keeps the
    // present one, though out is filled.
    if (out.result == 0) UserInfo::Inst().SetEmblem(out.emblemID);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_OPPONENT_INFO(PacketRead& reader, OpponentInfo& out) {
    Release(PROTOCOL_TYPE::R_OPPONENT_INFO);
    out = OpponentInfo::Read(reader);
    return Result::OK();
}

// Hands back the bare byte instead of a Result; there is no request to release.
std::uint8_t GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader) { return reader.ReadByte(); }

// Tells the server which roster is the main one. As a notice it brings no answer, so nothing here
// confirms it.
Result GProtocol::OnSend_N_MAIN_ROSTER(std::uint8_t rosterNo) {
    return SendNotice(PROTOCOL_TYPE::N_MAIN_ROSTER, [&](PacketWriter& w) {
        w.Serialize(rosterNo);
        return true;
    });
}

// The league requests go without the waiting indicator, and their handlers do not hide one. Moving
// one of them to SendWaited means adding Waiting(false) to its handler.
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

// Asks for one page of the ranking; the answer carries a bPrev of its own, so its handler can tell
// which list it holds.
Result GProtocol::OnSend_R_LEAGUE_RANKER(std::uint8_t bPrev, int page) {
    return SendRequest(PROTOCOL_TYPE::R_LEAGUE_RANKER, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(bPrev);
        w.Serialize(static_cast<std::int32_t>(page));
        return true;
    });
}

Result GProtocol::OnSend_R_SHOP_LIST() { return SendWaited(PROTOCOL_TYPE::R_SHOP_LIST, Empty); }

Result GProtocol::OnSend_R_SHOP_BUY(int shopID, std::uint8_t goodsType) {
    return SendWaited(PROTOCOL_TYPE::R_SHOP_BUY, [&](PacketWriter& w) {
        return ShopMessages::ShopBuy{shopID, goodsType}.Write(w);
    });
}

// Replaces the whole shop list with the one in the answer, in three passes: normal, recommended
// and promotion goods.
Result GProtocol::OnRecv_A_SHOP_LIST(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_SHOP_LIST);
    Waiting(false);
    // Read in full before the list is cleared, so a body that throws leaves the old goods in
    // place.
    const ShopMessages::ShopListAnswer answer = ShopMessages::ShopListAnswer::Read(reader);
    ShopManager& shop = ShopManager::Inst();
    // Without this each new list would be added to the goods already there.
    shop.ClearShopItem();
    for (const ShopMessages::ShopListAnswer::Normal& e : answer.normal) {
        auto goods = std::make_shared<GoodsInfo>();
        goods->eGoodsType(GoodsType::None);
        goods->uID = e.shopID;
        goods->orderNo = e.orderNo;
        goods->costType = e.costType;
        goods->costValue = e.costValue;
        goods->itemID(e.itemID);
        goods->itemCount = e.itemCount;
        shop.Add(std::move(goods));
    }
    // Recommended goods have a purchase limit and share one remaining time, recommendSeconds,
    // where each promotion below brings its own.
    for (const ShopMessages::ShopListAnswer::Recommend& e : answer.recommend) {
        auto goods = std::make_shared<GoodsInfo>();
        goods->eGoodsType(GoodsType::Recommend);
        goods->uID = e.shopID;
        goods->costType = e.costType;
        goods->costValue = e.costValue;
        goods->itemID(e.itemID);
        goods->itemCount = e.itemCount;
        goods->buyCount = e.buyCount;
        goods->buyLimitCount = e.buyLimit;
        goods->expireTimer.Active(answer.recommendSeconds);
        shop.Add(std::move(goods));
    }
    for (const ShopMessages::ShopListAnswer::Promotion& e : answer.promotion) {
        auto goods = std::make_shared<GoodsInfo>();
        goods->eGoodsType(GoodsType::Promotion);
        goods->uID = e.shopID;
        goods->costType = e.costType;
        goods->costValue = e.costValue;
        goods->discountValue = e.discountValue;
        goods->persent = e.persent;
        goods->buyCount = e.buyCount;
        goods->buyLimitCount = e.buyLimit;
        goods->expireTimer.Active(e.remainSeconds);
        // A promotion is a bundle: its items are added one by one, while the goods of the other
        // two groups hold a single item and count.
        for (const auto& item : e.items) goods->Add(item.itemID, item.count);
        shop.Add(std::move(goods));
    }
    return Result::OK();
}

// Applies a purchase: the goods' new purchase count, the money totals and, through openKey, the
// key of the box to open.
Result GProtocol::OnRecv_A_SHOP_BUY(PacketRead& reader, int& openKey) {
    Release(PROTOCOL_TYPE::R_SHOP_BUY);
    Waiting(false);
    // Cleared first, so each return before the end leaves 0 and the caller does not open a box
    // from an earlier purchase.
    openKey = 0;
    const ShopMessages::ShopBuyAnswer answer = ShopMessages::ShopBuyAnswer::Read(reader);
    // A success that brings no totals and no key. It has to be tested before the next line, which
    // would report it as an error.
    if (answer.result == ShopMessages::ShopBuyAnswer::kDoneWithoutBody) return Result::OK();
    if (answer.result != 0) return {answer.result, 0};
    // Goods that are no longer in the list are passed over; the money below is stored all the
    // same.
    if (std::shared_ptr<GoodsInfo> goods =
            ShopManager::Inst().Find(static_cast<GoodsType>(answer.goodsType), answer.shopID))
        goods->buyCount = answer.buyCount;
    UserInfo& user = UserInfo::Inst();
    // The answer brings new totals, not differences, so they replace the balances and applying
    // them twice does no harm.
    user.SetMoney(MoneyType::Gold, answer.gold);
    user.SetMoney(MoneyType::Cash, answer.cash);
    openKey = answer.openKey;
    return Result::OK();
}

Result GProtocol::OnSend_R_EVENT() { return SendWaited(PROTOCOL_TYPE::R_EVENT, Empty); }

namespace {

// The one-id form: hasValue stays false, so the body is eventUID alone.
Result SendEvent(PROTOCOL_TYPE type, int eventUID) {
    return SendWaited(type, [&](PacketWriter& w) { return EventMessages::EventRequest{eventUID}.Write(w); });
}

// The two-int form: the true makes the value go out even when it is 0.
Result SendEvent(PROTOCOL_TYPE type, int eventUID, int value) {
    return SendWaited(type, [&](PacketWriter& w) {
        return EventMessages::EventRequest{eventUID, value, true}.Write(w);
    });
}

// Releases the request and hides the waiting indicator, then reads the answer's body.
template <typename Body, typename ReadBody>
Result ReadEvent(PROTOCOL_TYPE request, Body& out, ReadBody read) {
    // Done before the read for the same reason as in the other handlers: a body that throws leaves
    // neither a locked request nor a visible indicator.
    Release(request);
    Waiting(false);
    // Assigned only when the read returns; if it throws, out keeps what it held.
    out = read();
    return {out.result, 0};
}

}  // namespace

Result GProtocol::OnSend_R_EVENT_JOIN(int eventUID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_JOIN, eventUID);
}

// One request, four possible answers: the quest, victory, season and slot handlers all release
// R_EVENT_INFO. As they share its lock, the info of a second event cannot be asked for until the
// first has been answered.
Result GProtocol::OnSend_R_EVENT_INFO(int eventUID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_INFO, eventUID);
}

// Carries no event id. Entering and leaving the search lock different types, so an exit can be
// sent while the answer to the enter is still due.
Result GProtocol::OnSend_R_EVENT_MATCH_ENTER() {
    return SendWaited(PROTOCOL_TYPE::R_EVENT_MATCH_ENTER, Empty);
}

Result GProtocol::OnSend_R_EVENT_MATCH_EXIT() { return SendWaited(PROTOCOL_TYPE::R_EVENT_MATCH_EXIT, Empty); }

Result GProtocol::OnSend_R_EVENT_MATCHOVER(int eventUID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_MATCHOVER, eventUID);
}

// The second int is the quest within the event, and the answer returns it in value.
Result GProtocol::OnSend_R_EVENT_REWARD_QUEST(int eventUID, int eventQuestID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_REWARD_QUEST, eventUID, eventQuestID);
}

// Here the second int is the number of wins the reward belongs to.
Result GProtocol::OnSend_R_EVENT_REWARD_VICTORY(int eventUID, int victoryCount) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_REWARD_VICTORY, eventUID, victoryCount);
}

Result GProtocol::OnSend_R_EVENT_COMPLETE(int eventUID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_COMPLETE, eventUID);
}

Result GProtocol::OnSend_R_EVENT_RESET_CHALLANGE(int eventUID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_RESET_CHALLANGE, eventUID);
}

// Needs both ids, the event instance and its table id, besides the item and how many of it are
// used.
Result GProtocol::OnSend_R_EVENT_UPDATE_SEASON(int eventUID, int eventID, int useItemID, int useCount) {
    return SendWaited(PROTOCOL_TYPE::R_EVENT_UPDATE_SEASON, [&](PacketWriter& w) {
        return EventMessages::SeasonUpdate{eventUID, eventID, useItemID, useCount}.Write(w);
    });
}

Result GProtocol::OnSend_R_EVENT_REWARD_SEASON(int eventUID, int eventID, std::uint8_t stepLevel,
                                               std::uint8_t isSpecial) {
    return SendWaited(PROTOCOL_TYPE::R_EVENT_REWARD_SEASON, [&](PacketWriter& w) {
        return EventMessages::SeasonReward{eventUID, eventID, stepLevel, isSpecial}.Write(w);
    });
}

// receipt is the store's proof for the product named by SpecialUnlock::ProductID. If the writer
// refuses it, the call gives Failed, the lock is free and no indicator is shown.
Result GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(int eventUID, int eventID,
                                                       const std::string& receipt) {
    return SendWaited(PROTOCOL_TYPE::R_EVENT_SPECIAL_UNLOCK_SEASON, [&](PacketWriter& w) {
        return EventMessages::SpecialUnlock{eventUID, eventID, receipt}.Write(w);
    });
}

// Both slot requests use the two-int form, with the event's table id as the second int.
Result GProtocol::OnSend_R_EVENT_UPDATE_SLOT(int eventUID, int eventID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_UPDATE_SLOT, eventUID, eventID);
}

Result GProtocol::OnSend_R_EVENT_STACKREWARD_SLOT(int eventUID, int eventID) {
    return SendEvent(PROTOCOL_TYPE::R_EVENT_STACKREWARD_SLOT, eventUID, eventID);
}

// Does by hand what ReadEvent does, because an EventList has no result field for it to return.
Result GProtocol::OnRecv_A_EVENT(PacketRead& reader, EventMessages::EventList& out) {
    Release(PROTOCOL_TYPE::R_EVENT);
    Waiting(false);
    out = EventMessages::EventList::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_EVENT_JOIN(PacketRead& reader, EventMessages::JoinAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_JOIN, out,
                     [&] { return EventMessages::JoinAnswer::Read(reader); });
}

// The quest layout; the message type alone tells it from the victory layout, so each handler has
// to keep its own reader.
Result GProtocol::OnRecv_A_EVENT_INFO_QUEST(PacketRead& reader, EventMessages::InfoAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_INFO, out,
                     [&] { return EventMessages::InfoAnswer::ReadQuest(reader); });
}

Result GProtocol::OnRecv_A_EVENT_INFO_VICTORY(PacketRead& reader, EventMessages::InfoAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_INFO, out,
                     [&] { return EventMessages::InfoAnswer::ReadVictory(reader); });
}

// searchSecond is set whatever the result, so the caller has to look at the result before it shows
// a search time.
Result GProtocol::OnRecv_A_EVENT_MATCH_ENTER(PacketRead& reader, int& searchSecond) {
    EventMessages::MatchEnterAnswer answer;
    ReadEvent(PROTOCOL_TYPE::R_EVENT_MATCH_ENTER, answer,
              [&] { return EventMessages::MatchEnterAnswer::Read(reader); });
    searchSecond = answer.searchSecond;
    return {answer.result, 0};
}

// The body is a single result byte, so it needs no struct and no ReadEvent.
Result GProtocol::OnRecv_A_EVENT_MATCH_EXIT(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_EVENT_MATCH_EXIT);
    Waiting(false);
    return {reader.ReadByte(), 0};
}

Result GProtocol::OnRecv_A_EVENT_MATCHOVER(PacketRead& reader, EventMessages::MatchOverAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_MATCHOVER, out,
                     [&] { return EventMessages::MatchOverAnswer::Read(reader); });
}

// The three reward handlers fill the same struct. The Kind passed has to be that of the message,
// since a wrong one would read too many or too few ints.
Result GProtocol::OnRecv_A_EVENT_REWARD_QUEST(PacketRead& reader, EventMessages::RewardAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_REWARD_QUEST, out, [&] {
        return EventMessages::RewardAnswer::Read(reader, EventMessages::RewardAnswer::Kind::Quest);
    });
}

Result GProtocol::OnRecv_A_EVENT_REWARD_VICTORY(PacketRead& reader, EventMessages::RewardAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_REWARD_VICTORY, out, [&] {
        return EventMessages::RewardAnswer::Read(reader, EventMessages::RewardAnswer::Kind::Victory);
    });
}

// The complete answer has no value and no currCount; both are 0 in out.
Result GProtocol::OnRecv_A_EVENT_COMPLETE(PacketRead& reader, EventMessages::RewardAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_COMPLETE, out, [&] {
        return EventMessages::RewardAnswer::Read(reader, EventMessages::RewardAnswer::Kind::Complete);
    });
}

Result GProtocol::OnRecv_A_EVENT_RESET_CHALLANGE(PacketRead& reader, EventMessages::ResetAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_RESET_CHALLANGE, out,
                     [&] { return EventMessages::ResetAnswer::Read(reader); });
}

// Releases R_EVENT_INFO, as no season request exists for it; the update, reward and unlock answers
// below each release their own request.
Result GProtocol::OnRecv_A_EVENT_INFO_SEASON(PacketRead& reader, EventMessages::SeasonInfoAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_INFO, out,
                     [&] { return EventMessages::SeasonInfoAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_UPDATE_SEASON(PacketRead& reader, EventMessages::SeasonUpdateAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_UPDATE_SEASON, out,
                     [&] { return EventMessages::SeasonUpdateAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_REWARD_SEASON(PacketRead& reader, EventMessages::SeasonRewardAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_REWARD_SEASON, out,
                     [&] { return EventMessages::SeasonRewardAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_SPECIAL_UNLOCK_SEASON(PacketRead& reader,
                                                       EventMessages::SpecialUnlockAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_SPECIAL_UNLOCK_SEASON, out,
                     [&] { return EventMessages::SpecialUnlockAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_INFO_SLOT(PacketRead& reader, EventMessages::SlotInfoAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_INFO, out,
                     [&] { return EventMessages::SlotInfoAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_UPDATE_SLOT(PacketRead& reader, EventMessages::SlotSpinAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_UPDATE_SLOT, out,
                     [&] { return EventMessages::SlotSpinAnswer::Read(reader); });
}

Result GProtocol::OnRecv_A_EVENT_STACKREWARD_SLOT(PacketRead& reader, EventMessages::StackRewardAnswer& out) {
    return ReadEvent(PROTOCOL_TYPE::R_EVENT_STACKREWARD_SLOT, out,
                     [&] { return EventMessages::StackRewardAnswer::Read(reader); });
}

// Asks to open one item of a box; the answer's handler adds what came out to that box.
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

// Has nothing to say beyond its type, yet still carries the one byte of Empty, since a frame
// without payload is refused.
Result GProtocol::OnSend_N_UPATE_REFRESH() { return SendNotice(PROTOCOL_TYPE::N_UPATE_REFRESH, Empty); }

Result GProtocol::OnSend_N_MAIN_PLAYER(int playerID) {
    return SendNotice(PROTOCOL_TYPE::N_MAIN_PLAYER, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(playerID));
        return true;
    });
}

// destID goes first on the wire. The order is kept in the three swap senders, so exchanging the
// arguments exchanges the roles of the two players.
Result GProtocol::OnSend_R_LINEUP_SWAPPLAYER(int destID, int srcID) {
    return SendPair(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER, destID, srcID);
}

Result GProtocol::OnSend_R_LINEUP_SWAPPOSITION(int destID, int srcID) {
    return SendPair(PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION, destID, srcID);
}

// The player in the lineup goes first, the one from the inventory second.
Result GProtocol::OnSend_R_INVEN_SWAPPPLAYER(int lineupID, int invenID) {
    return SendPair(PROTOCOL_TYPE::R_INVEN_SWAPPPLAYER, lineupID, invenID);
}

Result GProtocol::OnSend_N_PLAYER_NEWCLEAR(int playerID) {
    return SendNotice(PROTOCOL_TYPE::N_PLAYER_NEWCLEAR, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(playerID));
        return true;
    });
}

Result GProtocol::OnSend_R_LINEUP_COPY(const LineupMessages::LineupCopy& lineup) {
    return SendRequest(PROTOCOL_TYPE::R_LINEUP_COPY, PACKET_ENCRYPT_TYPE::pET_NONE,
                       [&](PacketWriter& w) { return lineup.Write(w); });
}

// Sends a proposed lineup as slot, player and position triples.
Result GProtocol::OnSend_R_LINEUP_OPTIMIZE(std::uint8_t btRosterNum,
                                           const std::vector<std::shared_ptr<PlayerBase>>& lstLineup) {
    LineupMessages::LineupOptimize body{btRosterNum, {}};
    // Empty places are left out. Each slot carries its own index, so the gap shifts nothing: with
    // cards in slots 0 and 2, two entries go out, numbered 0 and 2.
    for (const std::shared_ptr<PlayerBase>& card : lstLineup)
        if (card)
            body.slots.push_back({static_cast<std::uint8_t>(card->slotIndex()), card->playerTID(),
                                  static_cast<std::uint8_t>(card->position())});
    // The lambda may hold body by reference, because SendRequest calls it before it returns.
    return SendRequest(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE, PACKET_ENCRYPT_TYPE::pET_NONE,
                       [&](PacketWriter& w) { return body.Write(w); });
}

Result GProtocol::OnRecv_A_LINEUP_SWAPPLAYER(PacketRead& reader) {
    return ApplySwap(reader, PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER, "A_LINEUP_SWAPPLAYER");
}

Result GProtocol::OnRecv_A_LINEUP_SWAPPOSITION(PacketRead& reader) {
    return ApplySwap(reader, PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION, "A_LINEUP_SWAPPOSITION");
}

// Only the player coming in is placed; in names the slot, and the card that was there gives way to
// it.
Result GProtocol::OnRecv_A_INVEN_SWAPPPLAYER(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_INVEN_SWAPPPLAYER);
    const LineupMessages::InvenSwapAnswer m = LineupMessages::InvenSwapAnswer::Read(reader);
    if (m.result != 0) return {m.result, 0};
    if (Roster* roster = MainRoster("A_INVEN_SWAPPPLAYER"))
        ApplySlot(*roster, m.in.index, m.in.position, m.in.playerID);
    return Result::OK();
}

// Applies a copied lineup to the roster the answer names, which need not be the main one. out is
// that roster, or null when nothing was applied.
Result GProtocol::OnRecv_A_LINEUP_COPY(PacketRead& reader, Roster*& out) {
    Release(PROTOCOL_TYPE::R_LINEUP_COPY);
    // Set first, so a refused copy or an unknown roster both reach the caller as null.
    out = nullptr;
    const std::uint8_t result = reader.ReadByte();
    // A refusal is only this byte; the roster number and slots follow result 0.
    if (result != 0) return {result, 0};
    const std::uint8_t rosterNo = reader.ReadByte();
    Roster* roster = RosterManager::Inst().FindRoster(rosterNo);
    // Reported as OK with out still null, so a caller has to test the pointer as well as the
    // result.
    if (!roster) {
        engine::Log::Error("[LINEUP] A_LINEUP_COPY: no roster({0}); nothing applied", rosterNo);
        return Result::OK();
    }
    const int n = reader.ReadByte();
    for (int i = 0; i < n; ++i) {
        // On the wire the position comes before the index, while ApplySlot takes the index first.
        const std::uint8_t position = reader.ReadByte();
        const std::uint8_t index = reader.ReadByte();
        const int playerID = reader.ReadInt32();
        // A card put into a lineup no longer counts as new. An id without a card has no mark to
        // clear and goes on to empty its slot.
        if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(playerID)) card->isNew = false;
        ApplySlot(*roster, index, position, playerID);
    }
    out = roster;
    return Result::OK();
}

// Works like the copy, but with the whole answer read into a struct before the first slot is
// applied.
Result GProtocol::OnRecv_A_LINEUP_OPTIMIZE(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE);
    const LineupMessages::LineupOptimizeAnswer m = LineupMessages::LineupOptimizeAnswer::Read(reader);
    if (m.result != 0) return {m.result, 0};
    Roster* roster = RosterManager::Inst().FindRoster(m.lineup.rosterNo);
    if (!roster) {
        engine::Log::Error("[LINEUP] A_LINEUP_OPTIMIZE: no roster({0}); nothing applied", m.lineup.rosterNo);
        return Result::OK();
    }
    // Slots the answer does not name stay as they are; the roster is not emptied first.
    for (const LineupMessages::OptimizeSlot& slot : m.lineup.slots) {
        if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(slot.playerID)) card->isNew = false;
        ApplySlot(*roster, slot.index, slot.position, slot.playerID);
    }
    return Result::OK();
}

Result GProtocol::OnSend_R_PLAYER_LEVELUP(int playerID) {
    return SendRequest(PROTOCOL_TYPE::R_PLAYER_LEVELUP, PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(playerID));
        return true;
    });
}

// Applies a level-up to the card, the inventory and the account, and records the state before and
// after in out.
Result GProtocol::OnRecv_A_PLAYER_LEVELUP(PacketRead& reader, std::shared_ptr<ExpupDirectInfo>& out) {
    Release(PROTOCOL_TYPE::R_PLAYER_LEVELUP);
    // Created before the read, so after a nonzero result or an unknown card out is an empty
    // record, not null.
    out = std::make_shared<ExpupDirectInfo>();
    const LineupMessages::LevelUpAnswer m = LineupMessages::LevelUpAnswer::Read(reader);
    if (m.result != 0) return {m.result, 0};
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(m.playerID);
    if (!card) {
        engine::Log::Error("[LINEUP] A_PLAYER_LEVELUP: no card({0}); nothing applied", m.playerID);
        return Result::OK();
    }
    // Reached only when the card is known; otherwise the items stay in the inventory.
    for (const LineupMessages::LevelUpAnswer::ItemUse& use : m.items)
        InvenManager::Inst().Use(use.itemID, use.count);
    UserInfo& user = UserInfo::Inst();
    // Both copies and the account's old level and experience are taken before anything on the card
    // or the account changes; taken later, the before and after states would be equal.
    out->prevBase = card->Clone();
    out->currBase = card->Clone();
    out->prevUserLevel = user.accountLevel();
    out->prevUserExp = user.accountExp();
    card->SetLevel(m.level);
    card->totalToken = m.totalToken;
    user.accountExp(m.accountExp);
    out->currBase->SetLevel(m.level);
    // Read back after the new experience is stored, so the record shows what the account reports
    // from now on.
    out->currUserExp = user.accountExp();
    out->currUserLevel = user.accountLevel();
    // Totals from the server, so the price of the level-up is not subtracted here.
    user.SetMoney(MoneyType::Gold, m.gold);
    user.SetMoney(MoneyType::Cash, m.cash);
    user.SetMoney(MoneyType::CCoin, m.ccoin);
    return Result::OK();
}

Result GProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(int pid, int cid, std::uint8_t opt) {
    return SendWaited(PROTOCOL_TYPE::R_PLAYERCOSTUME_UPDATE, [&](PacketWriter& w) {
        return LineupMessages::CostumeUpdate{pid, cid, opt}.Write(w);
    });
}

// out stays null unless the server accepts. With result 0 it is a new CostumeData with the
// costume's remaining time, and the three balances are replaced by the answer's totals.
Result GProtocol::OnRecv_A_PLAYERCOSTUME_UPDATE(PacketRead& reader, std::shared_ptr<CostumeData>& out) {
    Release(PROTOCOL_TYPE::R_PLAYERCOSTUME_UPDATE);
    Waiting(false);
    out = nullptr;
    const LineupMessages::CostumeUpdateAnswer m = LineupMessages::CostumeUpdateAnswer::Read(reader);
    if (m.result != 0) return {m.result, 0};
    out = std::make_shared<CostumeData>(m.playerID, m.costumeID, m.infinite, m.remainSeconds);
    UserInfo& user = UserInfo::Inst();
    user.SetMoney(MoneyType::Gold, m.gold);
    user.SetMoney(MoneyType::Cash, m.cash);
    user.SetMoney(MoneyType::CCoin, m.ccoin);
    return Result::OK();
}

Result GProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(int pid, int cid) {
    return SendWaited(PROTOCOL_TYPE::R_PLAYERCOSTUME_TAKEON, [&](PacketWriter& w) {
        return LineupMessages::CostumeTakeOn{pid, cid}.Write(w);
    });
}

// Puts a costume on a card. The number and the costume data on the card are set apart from each
// other, and the number in CostumeManager's setInfo follows last.
Result GProtocol::OnRecv_A_PLAYERCOSTUME_TAKEON(PacketRead& reader) {
    Release(PROTOCOL_TYPE::R_PLAYERCOSTUME_TAKEON);
    Waiting(false);
    const LineupMessages::CostumeTakeOnAnswer m = LineupMessages::CostumeTakeOnAnswer::Read(reader);
    if (m.result != 0) return {m.result, 0};
    // An unknown card is logged and ends the handler before setInfo changes, so that never names a
    // costume no card has taken from this answer.
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(m.worn.playerID);
    if (!card) {
        engine::Log::Error("[LINEUP] A_PLAYERCOSTUME_TAKEON: no card({0}); nothing applied", m.worn.playerID);
        return Result::OK();
    }
    card->SetCostumeNo(m.worn.costumeNo);
    // Without a table row for this player and costume number only the number changes; the card
    // keeps the costume data it had.
    if (const PlayerCostumeData* row = PlayerCostumeTBL::GetData(m.worn.playerID, m.worn.costumeNo))
        card->SetCostumeData(std::make_shared<CostumeData>(*row, 0, 0));
    CostumeManager::Inst().setInfo.SetCostumeNo(m.worn.costumeNo);
    return Result::OK();
}

// Adds one opened item to the box it came from and then stores the account's new totals.
Result GProtocol::OnRecv_A_ITEMBOX_OPENING(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out) {
    Release(PROTOCOL_TYPE::R_ITEMBOX_OPENING);
    Waiting(false);
    out = nullptr;
    const ItemMessages::OpeningAnswer answer = ItemMessages::OpeningAnswer::Read(reader);
    if (answer.result != 0) return {answer.result, 0};
    ItemManager& items = ItemManager::Inst();
    out = items.GetPackageBoxInfo(answer.key);
    // Without a box under this key the handler ends here with OK and out null; the item and the
    // totals below are not applied.
    if (!out) return Result::OK();
    // Must come before the SetMoney calls: TakeItem reads the old balances to show what was
    // gained. An item without a table row adds nothing, but the totals are still stored.
    if (const ItemData* row = Manage::Utility::GetItemData(answer.itemID)) TakeItem(*out, *row, answer);
    UserInfo& user = UserInfo::Inst();
    user.SetMoney(MoneyType::Gold, answer.gold);
    user.SetMoney(MoneyType::Cash, answer.cash);
    user.SetMoney(MoneyType::CCoin, answer.ccoin);
    out->isOpen = answer.isOpen;
    out->nextKey = answer.nextKey;
    // The open key is kept until the server reports the box as open, as a box may take several
    // openings.
    if (answer.isOpen != 0) items.ClearOpenKey();
    return Result::OK();
}

// An unasked message with no result; the read body is returned directly.
ItemMessages::Unlock GProtocol::OnRecv_E_UNLOCK(PacketRead& reader) {
    return ItemMessages::Unlock::Read(reader);
}

// Rebuilds a box from the server's record, with the items already taken from it, and registers it
// with the item manager.
Result GProtocol::OnRecv_A_ITEMBOX_INFO(PacketRead& reader, std::shared_ptr<ItemPackageBoxInfo>& out) {
    Release(PROTOCOL_TYPE::R_ITEMBOX_INFO);
    Waiting(false);
    // Made before the result is known, so a refusal gives the caller an empty, unregistered box
    // rather than null.
    out = std::make_shared<ItemPackageBoxInfo>();
    const ItemMessages::BoxInfoAnswer answer = ItemMessages::BoxInfoAnswer::Read(reader);
    if (answer.result != 0) return {answer.result, 0};
    out->key = answer.key;
    out->itemID = answer.itemID;
    out->itemCount = answer.itemCount;
    out->bundleCount = answer.bundleCount;
    for (const ItemMessages::BoxInfoAnswer::Taken& taken : answer.taken) {
        const ItemData* row = Manage::Utility::GetItemData(taken.itemID);
        // An item the tables do not know is left out of the box; the rest are still added.
        if (!row) continue;
        switch (row->itemEffectType) {
            case ItemEffectType::Gold:
            case ItemEffectType::Dia:
            case ItemEffectType::LevelUp:
                // The balance at the time of the taking is not known any more, so the before and
                // after amounts are 0 and only the count is shown.
                out->AddItemUnit(PackageItemUnit(row->TID, taken.count, 0, 0));
                break;
            case ItemEffectType::Card:
                // A card shows its present token total as the after amount. Unlike TakeItem, this
                // does not change the card: its tokens were added when the item was opened.
                if (std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(row->itemEffectValue))
                    out->AddItemUnit(
                        PackageItemUnit(row->TID, taken.count, 0, card->totalToken, card->Clone()));
                break;
            // Other effects add no unit to the box.
            default:
                break;
        }
    }
    // The caller goes on with the box the manager returns, not with the one built here.
    out = ItemManager::Inst().AddPackageBoxInfo(out);
    return Result::OK();
}

// Three ints in this order: the match, then the two values p1 and p2.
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
    // Read whatever the result, so the server has to send the whole body with a refusal too. The
    // other league handlers that have a body behind the result byte do the same.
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
    // Has to be read after the result byte; the key is set for the caller even when the result is
    // not 0.
    itemBoxKey = reader.ReadInt32();
    return {result, 0};
}

Result GProtocol::OnRecv_A_LEAGUE_MATCHOVER(PacketRead& reader, LeagueMessages::LeagueMatchOver& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER);
    const std::uint8_t result = reader.ReadByte();
    out = LeagueMessages::LeagueMatchOver::Read(reader);
    // The new totals are stored whatever the result, so the answer has to carry valid ones each
    // time.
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

// This answer has no result byte; an empty page gives OK with an empty list.
Result GProtocol::OnRecv_A_LEAGUE_RANKER(PacketRead& reader, std::uint8_t& bPrev,
                                         std::vector<LeagueMessages::LeagueUser>& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_RANKER);
    LeagueMessages::LeagueRanker ranker = LeagueMessages::LeagueRanker::Read(reader);
    // Taken from the answer, not from the request, so it belongs to the list that came with it.
    bPrev = ranker.bPrev;
    out = std::move(ranker.users);
    return Result::OK();
}

Result GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(PacketRead& reader,
                                               std::vector<LeagueMessages::LeagueMatchHistory>& out) {
    Release(PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY);
    out = LeagueMessages::LeagueMatchHistoryList::Read(reader).matches;
    // The result is made here, as the answer is only a list: no matches gives 1, one or more give
    // 0. A caller can treat an empty history like a refusal.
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

// The overload for the match connection: the same login with the match's id behind it. The AX type
// makes SendRequest use SendPacketAx and take a lock of its own enum.
Result GProtocol::OnSend_R_ACCOUNT_LOGIN(const AccountLogin& login, int matchUID) {
    return SendRequest(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN, PACKET_ENCRYPT_TYPE::pET_NONE,
                       [&](PacketWriter& w) {
                           return LeagueMessages::MatchLogin{login, matchUID}.Write(w);
                       });
}

// As with the event search, the seconds are read and set with any result.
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

// The server sends this unasked once it has a match server for the client, so there is no lock to
// release.
Result GProtocol::OnRecv_E_MATCH_SERVER(PacketRead& reader, MatchSvrInfo& svrInfo) {
    svrInfo = MatchSvrInfo::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(PacketRead& reader) {
    // Has to name the AX enum: PROTOCOL_TYPE has an R_ACCOUNT_LOGIN as well, and releasing that
    // one would leave the match login locked.
    Release(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN);
    return {MatchMessages::LoginAnswer::Read(reader).result, 0};
}

Result GProtocol::OnRecv_E_MATCH_DATA(PacketRead& reader, MatchData& matchData) {
    matchData = MatchData::Read(reader);
    return Result::OK();
}

Result GProtocol::OnSend_R_QUEST() { return SendWaited(PROTOCOL_TYPE::R_QUEST, Empty); }

// Refresh and reward both send the bare uid of the quest, each under its own lock.
Result GProtocol::OnSend_R_QUEST_REFRESH(int uid) {
    return SendWaited(PROTOCOL_TYPE::R_QUEST_REFRESH, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(uid));
        return true;
    });
}

Result GProtocol::OnSend_R_QUEST_REWARD(int uid) {
    return SendWaited(PROTOCOL_TYPE::R_QUEST_REWARD, [&](PacketWriter& w) {
        w.Serialize(static_cast<std::int32_t>(uid));
        return true;
    });
}

// The quest list has no result, so it is OK as soon as it has been read.
Result GProtocol::OnRecv_A_QUEST(PacketRead& reader, QuestMessages::QuestList& out) {
    Release(PROTOCOL_TYPE::R_QUEST);
    Waiting(false);
    out = QuestMessages::QuestList::Read(reader);
    return Result::OK();
}

Result GProtocol::OnRecv_A_QUEST_REFRESH(PacketRead& reader, QuestMessages::QuestRefresh& out) {
    Release(PROTOCOL_TYPE::R_QUEST_REFRESH);
    Waiting(false);
    out = QuestMessages::QuestRefresh::Read(reader);
    return {out.result, 0};
}

Result GProtocol::OnRecv_A_QUEST_REWARD(PacketRead& reader, int& itemBoxKey) {
    Release(PROTOCOL_TYPE::R_QUEST_REWARD);
    Waiting(false);
    const QuestMessages::QuestReward answer = QuestMessages::QuestReward::Read(reader);
    // Set whatever the result, so the key means something only together with result 0.
    itemBoxKey = answer.itemBoxKey;
    return {answer.result, 0};
}

// Progress arrives without a request, hence no lock and no indicator to clear.
QuestMessages::QuestProgress GProtocol::OnRecv_E_QUEST_PROGRESS(PacketRead& reader) {
    return QuestMessages::QuestProgress::Read(reader);
}

// Reports one tutorial's condition value and shows the indicator until OnRecv_A_TUTORIAL_UPDATE
// hides it.
Result GProtocol::OnSend_R_TUTORIAL_UPDATE(int tutorialID, int conditionValue) {
    return SendWaited(PROTOCOL_TYPE::R_TUTORIAL_UPDATE, [&](PacketWriter& w) {
        return TutorialMessages::TutorialUpdate{tutorialID, conditionValue}.Write(w);
    });
}

// Only hands the answer over; no manager is changed here, so what follows from it is up to the
// caller.
Result GProtocol::OnRecv_A_TUTORIAL_UPDATE(PacketRead& reader, TutorialMessages::TutorialUpdateAnswer& out) {
    Release(PROTOCOL_TYPE::R_TUTORIAL_UPDATE);
    Waiting(false);
    out = TutorialMessages::TutorialUpdateAnswer::Read(reader);
    return {out.result, 0};
}

}  // namespace Net
