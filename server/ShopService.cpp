/*
 * Loads the goods list once at construction, then answers list and buy requests from that memory,
 * keeping only the purchase counts and the club's changed data in the store. A buy runs its cheap
 * refusals first, then opens a transaction in which it reads the club and the count, changes local
 * copies of the game and card data through Apply, and writes everything back before the commit.
 * Goods are identified by type and id together. The sale periods are measured from `started`, on a
 * clock that can be replaced.
 */
#include "server/ShopService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ItemService.h"
#include "server/ServerConnection.h"

namespace {

using Net::Body;
using namespace Net::AccountMessages;
using namespace Net::ShopMessages;
using Statement = AccountStore::Statement;

constexpr std::uint8_t kNotLoggedIn = 1, kNoGoods = 2, kSoldOut = 3, kNoMoney = 4, kEnded = 5, kNotStored = 6;
constexpr std::uint8_t kNormal = 0, kRecommend = 1, kPromotion = 2;
constexpr int kGold = 0, kCash = 1, kCCoin = 2, kFree = 4;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS shop_purchases (user_key INTEGER NOT NULL, goods_type INTEGER NOT NULL,"
    " shop_id INTEGER NOT NULL, bought INTEGER NOT NULL, PRIMARY KEY (user_key, goods_type, shop_id))";

// A missing key or a value that is no integer reads as 0. A goods without "shopID" is therefore
// dropped by the id check below, while one without "costType" costs gold.
int Int(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The account's money of that kind; null for a kind that is not paid from a balance.
int* Balance(GameData& game, int costType) {
    // Free goods fall to the null case, so callers skip both the money check and the deduction for
    // them.
    switch (costType) {
        case kGold:
            return &game.gold;
        case kCash:
            return &game.cash;
        case kCCoin:
            return &game.ccoin;
        default:
            return nullptr;
    }
}

}  // namespace

ShopService::ShopService(GameServer& server, ItemService& items)
    : server(server), items(items), now([] { return std::chrono::steady_clock::now(); }) {
    started = now();
    const std::optional<std::string> text = engine::Resources::LoadText("server/ShopGoods");
    // Parsing with exceptions turned off yields a discarded value on bad JSON, which is no object,
    // so missing and malformed lists end in the same branch.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_object()) {
        server.Log(
            "the shop's goods list \"server/ShopGoods\" is missing or malformed: the shop sells nothing");
        // Leaving here also skips the two registrations at the end, so without a list neither shop
        // request gets a handler from this service.
        return;
    }
    if (int period = Int(list, "recommendPeriodSeconds"); period > 0) recommendPeriod = period;
    for (auto [name, type] :
         {std::pair{"normal", kNormal}, {"recommend", kRecommend}, {"promotion", kPromotion}}) {
        auto entries = list.find(name);
        if (entries == list.end() || !entries->is_array()) continue;
        for (const nlohmann::json& entry : *entries) {
            if (!entry.is_object()) continue;
            Goods g;
            g.goodsType = type;
            g.shopID = Int(entry, "shopID");
            g.orderNo = static_cast<std::uint8_t>(Int(entry, "orderNo"));
            g.costType = static_cast<std::uint8_t>(Int(entry, "costType"));
            g.costValue = Int(entry, "costValue");
            g.buyLimit = Int(entry, "buyLimit");
            g.persent = Int(entry, "persent");
            g.discountValue = Int(entry, "discountValue");
            g.remainSeconds = Int(entry, "remainSeconds");
            if (type == kPromotion) {
                // A promotion keeps at most its first three well-formed items, and may have none.
                if (auto sub = entry.find("items"); sub != entry.end() && sub->is_array())
                    for (const nlohmann::json& item : *sub)
                        if (item.is_object() && g.items.size() < 3)
                            g.items.emplace_back(Int(item, "itemID"), Int(item, "count"));
            } else {
                // Normal and recommended goods get exactly one item, even if its id reads as 0;
                // OnList relies on this when it takes items[0] unchecked.
                g.items.emplace_back(Int(entry, "itemID"), Int(entry, "itemCount"));
            }
            const bool paid =
                g.costType == kGold || g.costType == kCash || g.costType == kCCoin || g.costType == kFree;
            // Find sees only the goods accepted so far, so the first of two equal ids stays and
            // the later one is dropped. The same id under another type is no repeat.
            if (g.shopID <= 0 || !paid || Find(type, g.shopID)) {
                server.Log(
                    "the shop's goods list has a goods without an id, a money of its own or with a repeated"
                    " id: left out");
                continue;
            }
            goods.push_back(std::move(g));
        }
    }
    // Both handlers capture `this`, so the service must stay alive and in place for as long as the
    // server may call them.
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_SHOP_LIST),
                  [this](ServerConnection& c, const Frame&, PacketRead&) { OnList(c); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_SHOP_BUY),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnBuy(c, body); });
}

void ShopService::SetClock(Clock clock) {
    now = std::move(clock);
    // The old start was read from the previous clock; without a new one the elapsed time would mix
    // two clocks.
    started = now();
}

void ShopService::SetRecommendPeriod(int seconds) {
    if (seconds > 0) recommendPeriod = seconds;
}

bool ShopService::EnsureSchema() {
    // The table is made at first need. A failure leaves the flag false, so the next request tries
    // again instead of the shop staying shut.
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("the shop's purchases cannot be stored: " + error);
    return schemaReady;
}

const ShopService::Goods* ShopService::Find(std::uint8_t goodsType, int shopID) const {
    for (const Goods& g : goods)
        if (g.goodsType == goodsType && g.shopID == shopID) return &g;
    return nullptr;
}

int ShopService::RemainSeconds(const Goods& g) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now() - started).count();
    // The remainder lies between 1 and the period and never reaches 0, so recommended goods do not
    // end. With a period of 86400, 90000 seconds elapsed are 3600 into the second round and leave
    // 82800. The modulo needs a period above 0, which the constructor and SetRecommendPeriod both
    // check.
    if (g.goodsType == kRecommend) return recommendPeriod - static_cast<int>(elapsed % recommendPeriod);
    // A promotion of 600 seconds has 100 left after 500 and stays at 0 after 600, which OnBuy
    // takes as ended.
    if (g.goodsType == kPromotion) return std::max(0, g.remainSeconds - static_cast<int>(elapsed));
    return 0;
}

int ShopService::Bought(int userKey, const Goods& g) {
    Statement bought(
        server.accounts().database(),
        "SELECT bought FROM shop_purchases WHERE user_key = ?1 AND goods_type = ?2 AND shop_id = ?3");
    // No row means the account never bought these goods; a failed step reads as 0 too.
    return bought.Bind(1, userKey).Bind(2, g.goodsType).Bind(3, g.shopID).Step() == SQLITE_ROW ? bought.Int(0)
                                                                                               : 0;
}

void ShopService::OnList(ServerConnection& connection) {
    ShopListAnswer answer;
    // The list is also sent to a client that has not logged in or when the table cannot be made;
    // its bought counts are then 0. Normal goods show no count, so no query is spent on them.
    const bool counted = connection.userKey != 0 && EnsureSchema();
    for (const Goods& g : goods) {
        const int bought = counted && g.goodsType != kNormal ? Bought(connection.userKey, g) : 0;
        switch (g.goodsType) {
            case kNormal:
                answer.normal.push_back(
                    {g.orderNo, g.shopID, g.costType, g.costValue, g.items[0].first, g.items[0].second});
                break;
            case kRecommend:
                // The answer has one field for the period all recommended goods share, so each of
                // them just sets it again.
                answer.recommendSeconds = RemainSeconds(g);
                answer.recommend.push_back({g.shopID, bought, g.buyLimit, g.costType, g.costValue,
                                            g.items[0].first, g.items[0].second});
                break;
            default: {
                ShopListAnswer::Promotion p{g.shopID,    bought,    RemainSeconds(g), g.buyLimit, g.costType,
                                            g.costValue, g.persent, g.discountValue,  {}};
                for (std::size_t i = 0; i < g.items.size(); ++i)
                    p.items[i] = {g.items[i].first, g.items[i].second};
                answer.promotion.push_back(p);
            }
        }
    }
    connection.Send(PROTOCOL_TYPE::A_SHOP_LIST, Body(answer));
}

void ShopService::OnBuy(ServerConnection& connection, PacketRead& body) {
    const ShopBuy request = ShopBuy::Read(body);
    ShopBuyAnswer answer;
    // Each path answers through this once. Refusals go out before the fields below are filled, so
    // they carry the result and the answer's initial values.
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        connection.Send(PROTOCOL_TYPE::A_SHOP_BUY, Body(answer));
    };
    if (connection.userKey == 0) return reply(kNotLoggedIn);
    const Goods* g = Find(request.goodsType, request.shopID);
    if (!g) return reply(kNoGoods);
    // Normal goods must be left out of this check, since RemainSeconds gives 0 for them.
    if (g->goodsType != kNormal && RemainSeconds(*g) <= 0) return reply(kEnded);
    if (!EnsureSchema()) return reply(kNotStored);

    AccountStore& store = server.accounts();
    // Opened before the club and the count are read, so that the checks and the writes belong to
    // one transaction. Each return before Commit leaves it uncommitted.
    AccountStore::Transaction change(store.database());
    std::optional<AccountStore::Club> club = store.FindClub(connection.userKey);
    if (!change.ok() || !club) return reply(kNotStored);
    const int bought = Bought(connection.userKey, *g);
    // A limit of 0 or less means unlimited. With a limit of 3, an account that has bought 2 gets
    // the third and is then sold out.
    if (g->buyLimit > 0 && bought >= g->buyLimit) return reply(kSoldOut);
    PacketRead gameReader(club->gameData), cardReader(club->cardData);
    GameData game = GameData::Read(gameReader);
    CardData cards = CardData::Read(cardReader);
    int* balance = Balance(game, g->costType);
    if (balance && *balance < g->costValue) return reply(kNoMoney);

    int openKey = 0;
    // Apply changes `game` and `cards`, which are local copies, so a failure here leaves the
    // stored club data as it was.
    if (!Apply(connection.userKey, *g, game, cards, openKey)) return reply(kNotStored);
    Statement count(
        store.database(),
        "INSERT INTO shop_purchases (user_key, goods_type, shop_id, bought) VALUES (?1, ?2, ?3, 1)"
        " ON CONFLICT (user_key, goods_type, shop_id) DO UPDATE SET bought = bought + 1");
    PacketWriter gameBody, cardBody;
    // The order matters: the chain stops at the first failure, so Commit is reached only after the
    // count was raised, both bodies were serialized and the club was written.
    if (count.Bind(1, connection.userKey).Bind(2, g->goodsType).Bind(3, g->shopID).Step() != SQLITE_DONE ||
        !game.Write(gameBody) || !cards.Write(cardBody) ||
        !store.WriteClub(connection.userKey, {gameBody.Bytes(), cardBody.Bytes(), club->blocked}) ||
        !change.Commit())
        return reply(kNotStored);

    answer.shopID = g->shopID;
    answer.goodsType = g->goodsType;
    // The upsert raised the stored count by one, so the new value is known without another query.
    answer.buyCount = bought + 1;
    answer.openKey = openKey;
    answer.gold = game.gold;
    answer.cash = game.cash;
    reply(0);
}

bool ShopService::Apply(int userKey, const Goods& g, GameData& game, CardData& cards, int& openKey) {
    // Subtracts without looking at the balance; the caller must have checked that it covers the
    // cost.
    if (int* balance = Balance(game, g.costType)) *balance -= g.costValue;
    for (const auto& [itemID, count] : g.items) {
        // Entries with no id or count, such as those left at 0 by an incomplete list, give nothing
        // but do not stop the purchase.
        if (itemID <= 0 || count <= 0) continue;
        std::optional<int> key = items.Give(userKey, itemID, count, game, cards);
        if (!key) return false;
        // The answer has room for one key, so the first positive one is kept: keys 0, 12 and 15
        // give 12.
        if (*key > 0 && openKey == 0) openKey = *key;
    }
    return true;
}
