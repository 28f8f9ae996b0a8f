#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "net/AccountMessages.h"
#include "tables/ItemData.h"
#include "tables/PackageItemData.h"

class GameServer;
class PacketRead;
class ServerConnection;

// The lobby's item-box messages on the local server. A box is granted to an account (GrantBox,
// by the services that reward boxes); what it holds is drawn by the server the first time its
// contents or an item of it are asked for, from the box item's package (the item's effect value
// names the package; each slot gives its full count with odds 1 in its denominator, else the
// count divided by the denominator) with the service's own random source, and is stored before
// the answer, so a repeated request for the key answers the same contents. Each item taken
// changes the club (money, card tokens, or the inventory) and the box in one transaction; a card
// already at its top level pays card coins (one per token) instead. A box won inside a box is
// granted to the account and becomes the next box of the chain. The club's pending box key (sent
// with the game data at login) names the box being opened until its last item is taken.
//
// Results: R_ITEMBOX_INFO 1 no such box of the account; R_ITEMBOX_OPENING 1 no such box, 2 an
// item id that is not the box's, 3 nothing left to take, 4 the change could not be stored.
class ItemService {
  public:
    // Reads the item, package, player and level tables on the calling thread and registers the
    // handlers (before Start).
    explicit ItemService(GameServer& server);

    // A box of the item for the account; its key, or nothing for an item that is not a box with a
    // package, or when it cannot be stored. From any thread.
    std::optional<int> GrantBox(int userKey, int boxItemID);
    // Gives count of the item to the account inside the caller's transaction, on the server's
    // thread: a box item is granted (GrantBox) count times, anything else changes the club's
    // bodies as an item taken from a box does. The first box's key, 0 for an item that is no box,
    // or nothing when it cannot be given.
    std::optional<int> Give(int userKey, int itemID, int count, Net::AccountMessages::GameData& game,
                            Net::AccountMessages::CardData& cards);
    // Seeds the draws, for tests (from any thread).
    void Seed(std::uint32_t seed);

  private:
    struct Item {
        ItemEffectType effect = ItemEffectType::None;
        int value = 0;
    };
    struct Content {
        int itemID = 0;
        int count = 0;
    };
    struct Box {
        int key = 0;
        int userKey = 0;
        int itemID = 0;
        int taken = 0;
        bool drawn = false;
        std::vector<Content> contents;
    };

    void OnInfo(ServerConnection& connection, PacketRead& body);
    void OnOpening(ServerConnection& connection, PacketRead& body);
    bool EnsureSchema();
    std::optional<int> InsertBox(int userKey, int boxItemID, int parentKey);
    std::optional<Box> FindBox(int userKey, int key);
    // Draws and stores the contents of a box not drawn yet.
    bool Draw(Box& box);
    std::vector<Content> DrawContents(int boxItemID);
    // Applies an item taken from the box to the club's bodies; a box item is granted as well.
    bool Apply(int userKey, int boxKey, const Content& content, Net::AccountMessages::GameData& game,
               Net::AccountMessages::CardData& cards);
    int NextKey(int userKey, int key);

    GameServer& server;
    std::map<int, Item> items;
    std::map<int, std::vector<PackageItemData>> packages;
    std::map<int, int> maxLevels;  // by player id
    std::mt19937 random;
    bool schemaReady = false;
};
