/*
 * Sells costume rentals and puts costumes on owned cards. The constructor loads the offers from a
 * table and registers two request handlers; each makes sure the rental table exists, reads the
 * clock once, runs its checks and edits through ChangeAccount, and sends one answer whether or not
 * the change was stored. The club's card data holds the seconds left, while the service's own rows
 * hold the moment of expiry, and ApplyRentals refreshes the first from the second.
 */
#include "server/CostumeService.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MoneyType.h"
#include "net/AccountMessages.h"
#include "net/LineupMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"
#include "tables/TableReader.h"

namespace {

using Net::Body;
using Net::Decode;
using namespace Net::LineupMessages;
using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;
using Statement = AccountStore::Statement;

// The general failure code: no login, no club, no rental table, or a change that could not be
// stored.
constexpr std::uint8_t kNoAccount = 100;
// These are the values a purchase request carries in `period`, and the keys of the plan map that
// ReadRentals fills.
constexpr std::uint8_t kDayPlan = 1, kWeekPlan = 2, kAllDayPlan = 3;
constexpr std::int64_t kSecondsPerDay = 86400;

// The primary key allows one row per account, player and costume, so a renewal replaces the
// earlier expiry. expires_at is in seconds since the epoch, and 0 for a costume owned without end.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS costume_rentals (user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
    " player_id INTEGER NOT NULL, costume_no INTEGER NOT NULL, infinite INTEGER NOT NULL,"
    " expires_at INTEGER NOT NULL, PRIMARY KEY (user_key, player_id, costume_no));";

// Points into `game`, so the caller can check the balance and deduct from it through one pointer.
// Null means a currency that costumes cannot be paid in.
int* Money(GameData& game, int moneyID) {
    switch (static_cast<MoneyType>(moneyID)) {
        case MoneyType::Gold:
            return &game.gold;
        case MoneyType::Cash:
            return &game.cash;
        case MoneyType::CCoin:
            return &game.ccoin;
        default:
            return nullptr;
    }
}

// The pointer goes into the vector and is invalid once a costume is added.
CardData::Costume* FindCostume(CardData& cards, int playerID, int costumeNo) {
    auto it = std::find_if(cards.costumes.begin(), cards.costumes.end(), [&](const CardData::Costume& c) {
        return c.playerID == playerID && c.costumeID == costumeNo;
    });
    return it == cards.costumes.end() ? nullptr : &*it;
}

bool OwnsCard(const CardData& cards, int playerID) {
    return std::any_of(cards.cards.begin(), cards.cards.end(),
                       [&](const CardData::OwnedCard& c) { return c.playerID == playerID; });
}

// The instant a rental runs out: the service's own row, else what the card data says is left.
std::int64_t ExpiryOf(sqlite3* db, int userKey, const CardData::Costume& owned, std::int64_t now) {
    // With no row, 600 seconds left at now = 1000 gives 1600. Callers must test `infinite` first:
    // the row of an endless costume holds 0, which would read as long expired.
    Statement find(db,
                   "SELECT expires_at FROM costume_rentals WHERE user_key = ?1 AND player_id = ?2 AND"
                   " costume_no = ?3");
    if (find.Bind(1, userKey).Bind(2, owned.playerID).Bind(3, owned.costumeID).Step() == SQLITE_ROW)
        return find.Int64(0);
    return now + owned.remainSeconds;
}

// Runs `change` on the logged-in account's data inside one transaction and stores the club when
// it answers 0; `change` may write the service's rows in the same transaction.
template <typename Change>
std::uint8_t ChangeAccount(GameServer& server, ServerConnection& connection, Change change) {
    // The club is read after the transaction begins, so no other writer can come between the read
    // and the write. `change` edits decoded copies: on any non-zero code they are dropped, and the
    // Transaction's destructor rolls back rows it wrote.
    if (connection.userKey == 0) return kNoAccount;
    AccountStore& store = server.accounts();
    AccountStore::Transaction transaction(store.database());
    std::optional<AccountStore::Club> club = store.FindClub(connection.userKey);
    if (!transaction.ok() || !club) return kNoAccount;
    GameData game = Decode<GameData>(club->gameData);
    CardData cards = Decode<CardData>(club->cardData);
    const std::uint8_t code = change(game, cards);
    if (code != 0) return code;
    // Commit is tried only after the club is written; if either fails, the rows and the club are
    // rolled back together.
    if (!store.WriteClub(connection.userKey, {Body(game), Body(cards), club->blocked}) ||
        !transaction.Commit()) {
        server.Log("costume: the change could not be stored: " + store.lastError());
        return kNoAccount;
    }
    return 0;
}

}  // namespace

CostumeService::CostumeService(GameServer& server, Clock clock) : server(server), now(std::move(clock)) {
    // A clock passed in replaces the system one; it must also count seconds since the epoch, since
    // expiries are stored and compared in that unit.
    if (!now)
        now = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    ReadRentals();
    auto handle = [&](PROTOCOL_TYPE type, void (CostumeService::*method)(ServerConnection&, PacketRead&)) {
        // The registered handler keeps `this` and the method by value, so it outlives the local
        // `handle`, but the service must live as long as the server may call it.
        server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type),
                      [this, method](ServerConnection& c, const Frame&, PacketRead& body) {
                          (this->*method)(c, body);
                      });
    };
    handle(PROTOCOL_TYPE::R_PLAYERCOSTUME_UPDATE, &CostumeService::OnCostumeUpdate);
    handle(PROTOCOL_TYPE::R_PLAYERCOSTUME_TAKEON, &CostumeService::OnCostumeTakeOn);
}

void CostumeService::ReadRentals() {
    TableReader reader;
    std::vector<std::string_view> cells;
    // Without the table there are no offers, and a purchase for an owned card is answered with 3.
    if (!reader.Open("KQ", "PlayerCostume")) return;
    constexpr int kBuy = 1;
    while (reader.ReadLine(cells)) {
        // Cell 14 is the highest one read below, so shorter rows are skipped.
        if (cells.size() < 15) continue;
        // The cell is copied because atoi needs a terminated string. Text that is not a number
        // gives 0, which leaves its plan out.
        auto cell = [&](int i) { return std::atoi(std::string(cells[i]).c_str()); };
        if (cell(4) != kBuy) continue;
        std::map<std::uint8_t, RentalPlan>& plans = rentals[{cell(0), cell(1)}];
        // Day and week plans are kept only with a positive day count, so 0 days stays free to mark
        // the endless plan, as OnCostumeUpdate expects.
        if (cell(6) > 0) plans[kDayPlan] = {cell(6), cell(7), cell(8)};
        if (cell(9) > 0) plans[kWeekPlan] = {cell(9), cell(10), cell(11)};
        if (cell(12) > 0) plans[kAllDayPlan] = {0, cell(13), cell(14)};
    }
    reader.Close();
}

bool CostumeService::EnsureSchema() {
    // Only success is remembered; after a failure the next call tries again.
    if (schemaReady) return true;
    std::string error;
    schemaReady = server.accounts().Exec(kSchema, error);
    if (!schemaReady) server.Log("costume: the rentals cannot be stored: " + error);
    return schemaReady;
}

void CostumeService::ApplyRentals(int userKey, CardData& cards) {
    if (!EnsureSchema()) return;
    sqlite3* db = server.accounts().database();
    const std::int64_t at = now();
    for (CardData::Costume& owned : cards.costumes) {
        // An endless costume has no expiry to count down, and its row holds 0.
        if (owned.infinite == 1) continue;
        // An expiry of 5000 leaves 600 seconds at 4400, and 0 rather than a negative count at
        // 6000.
        owned.remainSeconds =
            static_cast<int>(std::max<std::int64_t>(ExpiryOf(db, userKey, owned, at) - at, 0));
    }
}

void CostumeService::OnCostumeUpdate(ServerConnection& connection, PacketRead& body) {
    const CostumeUpdate request = CostumeUpdate::Read(body);
    CostumeUpdateAnswer answer;
    if (!EnsureSchema()) {
        answer.result = kNoAccount;
        connection.Send(PROTOCOL_TYPE::A_PLAYERCOSTUME_UPDATE, Body(answer));
        return;
    }
    sqlite3* db = server.accounts().database();
    const std::int64_t at = now();
    answer.result = ChangeAccount(server, connection, [&](GameData& game, CardData& cards) -> std::uint8_t {
        // Every refusal comes before the first edit: 1 for no such card, 3 for no such offer or
        // plan, 4 for a costume already owned without end, 2 for too little money.
        if (!OwnsCard(cards, request.playerID)) return 1;
        auto offer = rentals.find({request.playerID, request.costumeID});
        if (offer == rentals.end()) return 3;
        auto plan = offer->second.find(request.period);
        if (plan == offer->second.end()) return 3;
        CardData::Costume* owned = FindCostume(cards, request.playerID, request.costumeID);
        if (owned && owned->infinite == 1) return 4;
        int* money = Money(game, plan->second.moneyID);
        // A price in an unknown currency is refused, while a plan with price 0 passes whatever its
        // currency.
        if (plan->second.price > 0 && (!money || *money < plan->second.price)) return 2;
        if (money) *money -= plan->second.price;
        // Time still left is kept and the new days are added to it; a lapsed or new rental starts
        // from now. At 1000000, with expiry 1086400, a 7-day plan gives 1086400 + 604800 =
        // 1691200, so 691200 seconds remain.
        const std::int64_t left = owned ? std::max(ExpiryOf(db, connection.userKey, *owned, at), at) : at;
        if (!owned) {
            cards.costumes.push_back({request.playerID, request.costumeID, 0, 0});
            // Taken again after push_back, so that the code below edits the new entry.
            owned = &cards.costumes.back();
        }
        std::int64_t expiry = 0;
        if (plan->second.days == 0) {
            owned->infinite = 1;
            owned->remainSeconds = 0;
        } else {
            expiry = left + plan->second.days * kSecondsPerDay;
            owned->remainSeconds = static_cast<int>(expiry - at);
        }
        // Runs inside ChangeAccount's transaction, so the payment, the costume and this row are
        // stored together or not at all.
        Statement store(db,
                        "INSERT OR REPLACE INTO costume_rentals (user_key, player_id, costume_no, infinite,"
                        " expires_at) VALUES (?1, ?2, ?3, ?4, ?5)");
        if (store.Bind(1, connection.userKey)
                .Bind(2, request.playerID)
                .Bind(3, request.costumeID)
                .Bind(4, static_cast<int>(owned->infinite))
                .Bind(5, expiry)
                .Step() != SQLITE_DONE)
            return kNoAccount;
        // Filled here because the balances and the costume are local to ChangeAccount. Its return
        // value then overwrites `result`.
        answer = {0,         request.playerID, request.costumeID, owned->infinite, owned->remainSeconds,
                  game.gold, game.cash,        game.ccoin};
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_PLAYERCOSTUME_UPDATE, Body(answer));
}

void CostumeService::OnCostumeTakeOn(ServerConnection& connection, PacketRead& body) {
    const CostumeTakeOn request = CostumeTakeOn::Read(body);
    // The answer repeats the request, so a refusal also names the card and costume it concerns.
    CostumeTakeOnAnswer answer{0, request};
    if (!EnsureSchema()) {
        answer.result = kNoAccount;
        connection.Send(PROTOCOL_TYPE::A_PLAYERCOSTUME_TAKEON, Body(answer));
        return;
    }
    sqlite3* db = server.accounts().database();
    const std::int64_t at = now();
    answer.result = ChangeAccount(server, connection, [&](GameData&, CardData& cards) -> std::uint8_t {
        auto card = std::find_if(cards.cards.begin(), cards.cards.end(), [&](const CardData::OwnedCard& c) {
            return c.playerID == request.playerID;
        });
        if (card == cards.cards.end()) return 1;
        // Costume number 1 needs no entry among the owned costumes; the card alone is enough.
        if (request.costumeNo != 1) {
            const CardData::Costume* owned = FindCostume(cards, request.playerID, request.costumeNo);
            if (!owned) return 2;
            // The rental ends at the expiry itself: with expiry 5000 it can be put on at 4999 but
            // not at 5000. A lapsed costume gets the same code as one not owned.
            if (owned->infinite != 1 && ExpiryOf(db, connection.userKey, *owned, at) <= at) return 2;
        }
        card->costume = request.costumeNo;
        return 0;
    });
    // Sent after ChangeAccount returns, so a result of 0 means the change is already committed.
    connection.Send(PROTOCOL_TYPE::A_PLAYERCOSTUME_TAKEON, Body(answer));
}
