#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "net/AccountMessages.h"
#include "net/ShopMessages.h"

class GameServer;
class ItemService;
class PacketRead;
class ServerConnection;

// The lobby's shop on the local server: the goods of the built-in list "server/ShopGoods" sold
// for the game's own money only (gold, diamonds, card coins, or free); no real payment is taken or
// stood in for. A purchase is checked (goods known, sale running, not sold out for the account,
// enough money) and applied in one transaction of the store: the money taken, the account's
// count of the goods raised, a box item granted (ItemService::GrantBox; its key is the answer's
// open key) and every other item given to the club, so it is never half applied. The recommended
// goods share one sale period that starts again when it ends; a promotion's sale runs from the
// server's start. The purchase counts of limited goods are kept per account for good.
//
// Results of R_SHOP_BUY: 1 not logged in, 2 no such goods, 3 sold out, 4 not enough money, 5 the
// sale has ended, 6 the change could not be stored.
class ShopService {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Reads the goods list on the calling thread and registers the handlers (before Start).
    ShopService(GameServer& server, ItemService& items);

    // The clock the sale periods run on, and the length of the recommended goods' period, for
    // tests (before Start).
    void SetClock(Clock now);
    void SetRecommendPeriod(int seconds);

  private:
    struct Goods {
        std::uint8_t goodsType = 0;
        int shopID = 0;
        std::uint8_t orderNo = 0;
        std::uint8_t costType = 0;
        int costValue = 0;
        int buyLimit = 0;
        int persent = 0;
        int discountValue = 0;
        int remainSeconds = 0;                   // a promotion's sale from the server's start
        std::vector<std::pair<int, int>> items;  // (item id, count)
    };

    void OnList(ServerConnection& connection);
    void OnBuy(ServerConnection& connection, PacketRead& body);
    bool EnsureSchema();
    int Bought(int userKey, const Goods& goods);
    // Seconds left of the sale; 0 once it has ended, and always for ordinary goods.
    int RemainSeconds(const Goods& goods) const;
    const Goods* Find(std::uint8_t goodsType, int shopID) const;
    // Takes the money, counts the purchase and gives the items, inside the caller's transaction.
    bool Apply(int userKey, const Goods& goods, Net::AccountMessages::GameData& game,
               Net::AccountMessages::CardData& cards, int& openKey);

    GameServer& server;
    ItemService& items;
    std::vector<Goods> goods;
    Clock now;
    std::chrono::steady_clock::time_point started;
    int recommendPeriod = 86400;
    bool schemaReady = false;
};
