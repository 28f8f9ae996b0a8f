/*
 * Keeps the item boxes that clubs own, draws what is in them and hands the contents out one by
 * one. A box's contents are drawn once, at its first info or opening request, and stored, so later
 * requests see the same items in the same order. The taken count marks how far the box has been
 * emptied. Apply books an item into a club's data in memory, and its caller writes that data back.
 * The tables are copied at construction and only read afterwards.
 */
#include "server/ItemService.h"

#include <openssl/rand.h>

#include "net/ItemMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RulePackageTBL.h"

namespace {

using Net::Body;
using namespace Net::AccountMessages;
using namespace Net::ItemMessages;
using Statement = AccountStore::Statement;

// An info request knows one failure: no login, an unknown box and a draw that could not be stored
// all answer kNoBox.
enum InfoResult : std::uint8_t { kInfoOk = 0, kNoBox = 1 };
enum OpeningResult : std::uint8_t { kOpened = 0, kOpenNoBox = 1, kWrongItem = 2, kEmpty = 3, kNotStored = 4 };

// A parent_key of 0 means the box was not won inside another. The drawn flag tells a box not yet
// drawn from one whose draw gave nothing, and taken counts the contents handed out from the front,
// in the order of seq.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS item_boxes (box_key INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_key INTEGER NOT NULL REFERENCES accounts(user_key), item_id INTEGER NOT NULL,"
    " parent_key INTEGER NOT NULL DEFAULT 0, drawn INTEGER NOT NULL DEFAULT 0,"
    " taken INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS item_box_contents (box_key INTEGER NOT NULL REFERENCES item_boxes(box_key),"
    " seq INTEGER NOT NULL, item_id INTEGER NOT NULL, item_count INTEGER NOT NULL,"
    " PRIMARY KEY (box_key, seq));";

// Gives each run its own sequence of draws; Seed replaces it when a repeatable one is wanted.
std::uint32_t RandomSeed() {
    std::uint32_t seed = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
    return seed;
}

}  // namespace

ItemService::ItemService(GameServer& server) : server(server), random(RandomSeed()) {
    // As with the accounts: the tables are read here, once, and the server's thread never reads
    // the process's tables.
    const bool loadItems = ItemTBL::Inst().count() == 0 && ItemTBL::Inst().Initialize();
    // The flag is set only if this constructor loaded the table, so a table someone else had
    // loaded is not destroyed below.
    const bool loadPackages = RulePackageTBL::Inst().count() == 0 && RulePackageTBL::Inst().Initialize();
    if (PlayerTBL::Inst().count() == 0) {
        PlayerTBL::Inst().Initialize();
        PlayerLevelTBL::Inst().Initialize();
    }
    // What the effect value means depends on the effect: for a box it is the id of its package,
    // for a card the id of its player.
    for (const auto& [id, row] : ItemTBL::Inst().dicData)
        items[id] = {row.itemEffectType, row.itemEffectValue};
    for (const auto& [id, row] : RulePackageTBL::Inst().dicData) packages[id] = row.lstItems;
    // A card whose player is not in the table gets no entry here, and Apply then never treats it
    // as being at its top level.
    for (const auto& [id, item] : items) {
        if (item.effect != ItemEffectType::Card) continue;
        if (std::shared_ptr<const PlayerData> player = PlayerTBL::GetData(item.value))
            maxLevels[item.value] = player->GetMaxLevel();
    }
    if (loadItems) ItemTBL::Inst().Destroy();
    if (loadPackages) RulePackageTBL::Inst().Destroy();
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ITEMBOX_INFO),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnInfo(c, body); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ITEMBOX_OPENING),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnOpening(c, body); });
}

// Runs on the server's thread because the draws use the generator there without a lock.
void ItemService::Seed(std::uint32_t seed) {
    server.Call([&] { random.seed(seed); });
}

// Gives the key of the new box, or nothing when the item is no box, its package is unknown or the
// store refuses. The two maps do not change after construction, so they are checked before going
// over to the server's thread.
std::optional<int> ItemService::GrantBox(int userKey, int boxItemID) {
    auto item = items.find(boxItemID);
    if (item == items.end() || item->second.effect != ItemEffectType::Box ||
        !packages.contains(item->second.value))
        return std::nullopt;
    std::optional<int> key;
    server.Call([&] {
        if (EnsureSchema()) key = InsertBox(userKey, boxItemID, 0);
    });
    return key;
}

// Gives 0 for an item booked straight into the club's data and the first new key for boxes: three
// boxes stored as 41, 42 and 43 give 41. Nothing comes back on failure, and boxes stored before
// the failing one are undone only by a transaction of the caller. The caller also has to write
// back the changed game and card data.
std::optional<int> ItemService::Give(int userKey, int itemID, int count, GameData& game, CardData& cards) {
    auto item = items.find(itemID);
    if (item == items.end() || count <= 0) return std::nullopt;
    if (item->second.effect != ItemEffectType::Box)
        return Apply(userKey, 0, {itemID, count}, game, cards) ? std::optional<int>(0) : std::nullopt;
    std::optional<int> first;
    for (int n = 0; n < count; ++n) {
        std::optional<int> key = GrantBox(userKey, itemID);
        if (!key) return std::nullopt;
        if (!first) first = key;
    }
    return first;
}

// On failure the callers answer as if there were no box. Making the tables again does no harm,
// since each is created only if it does not exist.
bool ItemService::EnsureSchema() {
    if (schemaReady) return true;
    std::string error;
    if (!server.accounts().Exec(kSchema, error)) {
        server.Log("the item boxes cannot be stored: " + error);
        return false;
    }
    // Tables made inside a caller's transaction stay only once it commits: until then, made again.
    schemaReady = sqlite3_get_autocommit(server.accounts().database()) != 0;
    return true;
}

std::optional<int> ItemService::InsertBox(int userKey, int boxItemID, int parentKey) {
    sqlite3* db = server.accounts().database();
    Statement insert(db, "INSERT INTO item_boxes (user_key, item_id, parent_key) VALUES (?1, ?2, ?3)");
    if (insert.Bind(1, userKey).Bind(2, boxItemID).Bind(3, parentKey).Step() != SQLITE_DONE)
        return std::nullopt;
    // An INTEGER PRIMARY KEY is SQLite's rowid, so the last rowid of this connection is the
    // box_key just given out.
    return static_cast<int>(sqlite3_last_insert_rowid(db));
}

std::optional<ItemService::Box> ItemService::FindBox(int userKey, int key) {
    sqlite3* db = server.accounts().database();
    // The club is part of the search, so another club's box looks the same as one that does not
    // exist.
    Statement find(db, "SELECT item_id, drawn, taken FROM item_boxes WHERE box_key = ?1 AND user_key = ?2");
    if (find.Bind(1, key).Bind(2, userKey).Step() != SQLITE_ROW) return std::nullopt;
    // The box takes its taken count before its drawn flag, the reverse of the query's columns,
    // hence index 2 before index 1.
    Box box{key, userKey, find.Int(0), find.Int(2), find.Int(1) != 0, {}};
    // The order matters: the taken count is used as an index into these contents. A box not drawn
    // yet has none.
    Statement contents(db,
                       "SELECT item_id, item_count FROM item_box_contents WHERE box_key = ?1 ORDER BY seq");
    contents.Bind(1, key);
    while (contents.Step() == SQLITE_ROW) box.contents.push_back({contents.Int(0), contents.Int(1)});
    return box;
}

// Each slot of the package is rolled on its own. With a count of 10 and a denominator of 4, one
// roll in four gives all 10 and the others give 10 / 4 = 2. With a count of 1 and a denominator of
// 5, the other rolls give 0 and the slot is left out, so a box can turn out empty.
std::vector<ItemService::Content> ItemService::DrawContents(int boxItemID) {
    std::vector<Content> drawn;
    auto item = items.find(boxItemID);
    if (item == items.end()) return drawn;
    auto package = packages.find(item->second.value);
    if (package == packages.end()) return drawn;
    for (const PackageItemData& slot : package->second) {
        // A denominator of 0 would break both the range of the roll and the division; as 1 it
        // always gives the full count.
        const int odds = std::max(slot.denominator, 1);
        const bool full = std::uniform_int_distribution<int>(1, odds)(random) == 1;
        const int count = full ? slot.itemCount : slot.itemCount / odds;
        if (count > 0) drawn.push_back({slot.itemID, count});
    }
    return drawn;
}

// Does nothing for a box already drawn, so both handlers can call it first. The contents and the
// drawn mark are committed together; a failure returns before the commit and leaves the box in
// memory undrawn.
bool ItemService::Draw(Box& box) {
    if (box.drawn) return true;
    sqlite3* db = server.accounts().database();
    AccountStore::Transaction change(db);
    if (!change.ok()) return false;
    std::vector<Content> contents = DrawContents(box.itemID);
    for (std::size_t seq = 0; seq < contents.size(); ++seq) {
        Statement insert(
            db, "INSERT INTO item_box_contents (box_key, seq, item_id, item_count) VALUES (?1, ?2, ?3, ?4)");
        if (insert.Bind(1, box.key)
                .Bind(2, static_cast<int>(seq))
                .Bind(3, contents[seq].itemID)
                .Bind(4, contents[seq].count)
                .Step() != SQLITE_DONE)
            return false;
    }
    // Were the contents stored without this mark, the next request would draw again and fail on
    // the primary key of box and seq.
    Statement mark(db, "UPDATE item_boxes SET drawn = 1 WHERE box_key = ?1");
    if (mark.Bind(1, box.key).Step() != SQLITE_DONE || !change.Commit()) return false;
    // The caller's box changes only after the commit, so it never shows contents the store does
    // not have.
    box.drawn = true;
    box.contents = std::move(contents);
    return true;
}

void ItemService::OnInfo(ServerConnection& connection, PacketRead& body) {
    const int key = body.ReadInt32();
    BoxInfoAnswer answer;
    std::optional<Box> box;
    // A userKey of 0 is a connection that has not logged in.
    if (connection.userKey != 0 && EnsureSchema()) box = FindBox(connection.userKey, key);
    if (!box || !Draw(*box)) {
        answer.result = kNoBox;
        return void(connection.Send(PROTOCOL_TYPE::A_ITEMBOX_INFO, Body(answer)));
    }
    answer.key = key;
    answer.itemID = box->itemID;
    answer.itemCount = 1;
    // The client learns how many items the box holds but sees only those already taken: with four
    // contents and two taken, the count is 4 and the list has the first two.
    answer.bundleCount = static_cast<int>(box->contents.size());
    for (int i = 0; i < box->taken && i < answer.bundleCount; ++i)
        answer.taken.push_back({box->contents[i].itemID, box->contents[i].count});
    connection.Send(PROTOCOL_TYPE::A_ITEMBOX_INFO, Body(answer));
}

// Hands out one item per request, so a box with three contents takes three openings. Booking the
// item, advancing the taken count and writing the club happen in one transaction, and success is
// answered only after its commit.
void ItemService::OnOpening(ServerConnection& connection, PacketRead& body) {
    const ItemBoxOpening request = ItemBoxOpening::Read(body);
    OpeningAnswer answer;
    auto reply = [&](std::uint8_t result) {
        answer.result = result;
        connection.Send(PROTOCOL_TYPE::A_ITEMBOX_OPENING, Body(answer));
    };
    std::optional<Box> box;
    if (connection.userKey != 0 && EnsureSchema()) box = FindBox(connection.userKey, request.key);
    if (!box) return reply(kOpenNoBox);
    // The request has to name the box's own item as well as its key.
    if (box->itemID != request.itemID) return reply(kWrongItem);
    // The draw commits by itself before the opening's transaction begins, so if the opening fails,
    // a retry gets the same item.
    if (!Draw(*box)) return reply(kNotStored);
    if (box->taken >= static_cast<int>(box->contents.size())) return reply(kEmpty);

    AccountStore& store = server.accounts();
    AccountStore::Transaction change(store.database());
    // Read inside the transaction, because the whole club data is changed in memory and written
    // back below.
    std::optional<AccountStore::Club> club = store.FindClub(connection.userKey);
    if (!change.ok() || !club) return reply(kNotStored);
    PacketRead gameReader(club->gameData), cardReader(club->cardData);
    GameData game = GameData::Read(gameReader);
    CardData cards = CardData::Read(cardReader);
    const Content& content = box->contents[box->taken];
    // Apply adds at most one card and appends it, so a longer list means a new card, and that card
    // is the last one.
    const std::size_t cardsBefore = cards.cards.size();
    if (!Apply(connection.userKey, box->key, content, game, cards)) return reply(kNotStored);
    const bool newCard = cards.cards.size() > cardsBefore;
    const bool last = box->taken + 1 >= static_cast<int>(box->contents.size());
    // Asked after Apply, so a box won as this last item can already be the next one.
    answer.nextKey = last ? NextKey(connection.userKey, box->key) : 0;
    // The next login opens again what an interrupted opening left.
    game.itemOpenKey = last ? answer.nextKey : box->key;
    PacketWriter gameBody, cardBody;
    if (!game.Write(gameBody) || !cards.Write(cardBody)) return reply(kNotStored);
    Statement take(store.database(), "UPDATE item_boxes SET taken = taken + 1 WHERE box_key = ?1");
    // The blocked value goes back as it was read, since the club is written as a whole.
    if (!store.WriteClub(connection.userKey, {gameBody.Bytes(), cardBody.Bytes(), club->blocked}) ||
        take.Bind(1, box->key).Step() != SQLITE_DONE)
        return reply(kNotStored);
    if (!change.Commit()) return reply(kNotStored);

    answer.key = box->key;
    answer.itemID = content.itemID;
    answer.itemCount = content.count;
    // These are the club's balances after the item, not the amounts won.
    answer.gold = game.gold;
    answer.cash = game.cash;
    answer.ccoin = game.ccoin;
    answer.isOpen = last ? 1 : 0;
    reply(kOpened);
    // A card the club owns for the first time is unlocked at once, and the client reveals it.
    if (newCard)
        connection.Send(PROTOCOL_TYPE::E_PLAYER_UNLOCK,
                        Body(Net::ItemMessages::Unlock{{cards.cards.back().playerID}}));
}

// Changes the game and card data in memory only, but stores the rows of boxes at once, so a caller
// that can get a box here needs a transaction around it. It fails only when such a row cannot be
// stored.
bool ItemService::Apply(int userKey, int boxKey, const Content& content, GameData& game, CardData& cards) {
    auto item = items.find(content.itemID);
    // An item id the table lacks has no effect and is kept as a plain item by the default case.
    const ItemEffectType effect = item != items.end() ? item->second.effect : ItemEffectType::None;
    switch (effect) {
        case ItemEffectType::Gold:
            game.gold += content.count;
            return true;
        case ItemEffectType::Dia:
            game.cash += content.count;
            return true;
        case ItemEffectType::CCoin:
            game.ccoin += content.count;
            return true;
        case ItemEffectType::Card: {
            const int playerID = item->second.value;
            auto owned = std::find_if(cards.cards.begin(), cards.cards.end(),
                                      [&](const CardData::OwnedCard& c) { return c.playerID == playerID; });
            auto top = maxLevels.find(playerID);
            // Tokens are of no use to a card at its top level, so they turn into ccoin one for
            // one: 20 tokens add 20.
            if (owned != cards.cards.end() && top != maxLevels.end() && owned->level >= top->second) {
                game.ccoin += content.count;
                return true;
            }
            if (owned == cards.cards.end()) {
                // Has to go at the end: OnOpening takes the last card for the unlock it sends.
                cards.cards.push_back({playerID, content.count, 1, 1, 1});
                cards.openCards.push_back({playerID, 0});
            } else {
                owned->totalToken += content.count;
            }
            return true;
        }
        default: {
            auto held = std::find_if(cards.items.begin(), cards.items.end(),
                                     [&](const CardData::Item& i) { return i.itemID == content.itemID; });
            if (held == cards.items.end())
                cards.items.push_back({content.itemID, content.count});
            else
                held->count += content.count;
            // A box won inside a box is counted among the items and also gets a row for each copy:
            // two of them out of box 7 make two rows with parent_key 7. Give does not send boxes
            // this way.
            if (effect == ItemEffectType::Box)
                for (int n = 0; n < content.count; ++n)
                    if (!InsertBox(userKey, content.itemID, boxKey)) return false;
            return true;
        }
    }
}

// The next box of a chain: the oldest box won inside a box that is still unopened.
int ItemService::NextKey(int userKey, int key) {
    // Keys rise with each insert, so the smallest is the oldest: with 9 and 12 waiting it gives 9,
    // and 0 when none waits. The box being opened is left out by key, because its own taken count
    // has not been raised yet and may still be 0. Boxes granted directly have no parent and do not
    // join the chain.
    Statement next(server.accounts().database(),
                   "SELECT box_key FROM item_boxes WHERE user_key = ?1 AND parent_key <> 0 AND taken = 0"
                   " AND box_key <> ?2 ORDER BY box_key LIMIT 1");
    return next.Bind(1, userKey).Bind(2, key).Step() == SQLITE_ROW ? next.Int(0) : 0;
}
