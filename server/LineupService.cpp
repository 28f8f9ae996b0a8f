/*
 * Answers the lobby's roster, lineup and level-up messages by changing the account's stored data.
 * Each handler reads its request and passes a lambda to ChangeAccount, which decodes the club's
 * two data blobs, runs the lambda on that working copy and encodes both again only when it answers
 * 0. The lambda also fills the answer, which is sent after the store has finished. The pitcher set
 * and the level prices are read in the constructor before any handler is registered, and the
 * handlers only look things up in them.
 */
#include "server/LineupService.h"

#include <algorithm>
#include <optional>

#include "foundation/MoneyType.h"
#include "net/AccountMessages.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"
#include "tables/PlayerTypes.h"
#include "tables/TableReader.h"

namespace {

using Net::Body;
using Net::Decode;
using namespace Net::LineupMessages;
using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;

// Kept apart from the refusal codes 1 to 5 that the handlers give.
constexpr std::uint8_t kNoAccount = 100;
// Copy and optimise accept roster numbers 0 to 2.
constexpr int kRosterCount = 3;

// Pitching and batting slots number their indexes separately, each from 0, so an index names a
// slot only together with this test.
bool IsPitcherSlot(std::uint8_t position) {
    return position == static_cast<std::uint8_t>(PlayerPosition::ePP_P) ||
           position == static_cast<std::uint8_t>(PlayerPosition::ePP_SubP);
}

// The account's data as the store keeps it, decoded for one change and encoded again.
struct Account {
    GameData game;
    CardData cards;

    // The pointer leads into the card vector and holds only until cards are added or removed.
    CardData::OwnedCard* FindCard(int playerID) {
        auto card = std::find_if(cards.cards.begin(), cards.cards.end(),
                                 [&](const CardData::OwnedCard& c) { return c.playerID == playerID; });
        return card == cards.cards.end() ? nullptr : &*card;
    }
    // The money of a money type id; null for a kind the account does not keep.
    int* Money(int moneyID) {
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
    // An item the account lacks counts as 0, so it can be compared with a price directly.
    int ItemCount(int itemID) const {
        for (const CardData::Item& item : cards.items)
            if (item.itemID == itemID) return item.count;
        return 0;
    }
    // The caller checks the count first. Taking 3 from a stack of 5 leaves 2; taking 3 from a
    // stack of 3 removes the entry, so no empty stack is stored.
    void UseItem(int itemID, int count) {
        for (CardData::Item& item : cards.items)
            if (item.itemID == itemID) item.count -= count;
        std::erase_if(cards.items, [](const CardData::Item& item) { return item.count <= 0; });
    }

    bool Owns(int playerID) const {
        return std::any_of(cards.cards.begin(), cards.cards.end(),
                           [&](const CardData::OwnedCard& c) { return c.playerID == playerID; });
    }
    // The main roster's slot that holds the player (the pitching slots first), or null.
    CardData::LineupSlot* FindInLineup(int playerID) {
        CardData::LineupSlot* found = nullptr;
        // Only the roster numbered game.rosterNo is searched. An id of 0 or less matches nothing,
        // even where a slot holds that number. The first match stands unless a later one is a
        // pitching slot.
        for (CardData::LineupSlot& slot : cards.lineups)
            if (slot.rosterNo == game.rosterNo && slot.playerID == playerID && playerID > 0)
                if (!found || IsPitcherSlot(slot.position)) found = &slot;
        return found;
    }
    // A roster exists as long as one slot carries its number; there is no separate list of
    // rosters.
    bool HasRoster(int rosterNo) const {
        return std::any_of(cards.lineups.begin(), cards.lineups.end(),
                           [&](const CardData::LineupSlot& s) { return s.rosterNo == rosterNo; });
    }
    // The new slots must already carry rosterNo, as they are appended unchanged. Other rosters are
    // kept, but slot pointers taken earlier are no longer valid.
    void ReplaceRoster(std::uint8_t rosterNo, const std::vector<CardData::LineupSlot>& slots) {
        std::erase_if(cards.lineups, [&](const CardData::LineupSlot& s) { return s.rosterNo == rosterNo; });
        cards.lineups.insert(cards.lineups.end(), slots.begin(), slots.end());
    }
};

// Runs `change` on the logged-in account's data and stores what it left when it answers 0; the
// answer code, or kNoAccount without an account.
template <typename Change>
std::uint8_t ChangeAccount(GameServer& server, ServerConnection& connection, Change change) {
    if (connection.userKey == 0) return kNoAccount;
    // Stays at this value if the store never runs the lambda, so an account whose club cannot be
    // loaded is answered with 100.
    std::uint8_t code = kNoAccount;
    const bool stored = server.accounts().UpdateClub(connection.userKey, [&](AccountStore::Club& club) {
        // A decoded copy: whatever a refused change has already altered in it is simply thrown
        // away.
        Account account{Decode<GameData>(club.gameData), Decode<CardData>(club.cardData)};
        code = change(account);
        if (code != 0) return false;
        // Both blobs are written back even if only one changed, so they must both survive decoding
        // and encoding intact.
        club.gameData = Body(account.game);
        club.cardData = Body(account.cards);
        return true;
    });
    // The change was accepted but not saved. Answering 100 keeps the client from taking it as
    // done.
    if (code == 0 && !stored) {
        server.Log("lineup: the change could not be stored: " + server.accounts().lastError());
        return kNoAccount;
    }
    return code;
}

}  // namespace

LineupService::LineupService(GameServer& server) : server(server) {
    TableReader reader;
    std::vector<std::string_view> cells;
    if (reader.Open("KQ", "Player")) {
        // Column 0 is the player's id and column 4 his kind. The cell is copied into a string
        // because atoi needs a terminated text, which a string_view does not promise.
        while (reader.ReadLine(cells))
            if (cells.size() > 4 && cells[4] == "Pitcher")
                pitchers.insert(std::atoi(std::string(cells[0]).c_str()));
        reader.Close();
    }
    ReadLevels();
    // Binds a member function to a message type. The handler copies the method pointer, since this
    // helper's parameters are gone when a message arrives.
    auto handle = [&](PROTOCOL_TYPE type, void (LineupService::*method)(ServerConnection&, PacketRead&)) {
        server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(type),
                      [this, method](ServerConnection& c, const Frame&, PacketRead& body) {
                          (this->*method)(c, body);
                      });
    };
    handle(PROTOCOL_TYPE::N_MAIN_ROSTER, &LineupService::OnMainRoster);
    handle(PROTOCOL_TYPE::N_MAIN_PLAYER, &LineupService::OnMainPlayer);
    handle(PROTOCOL_TYPE::N_PLAYER_NEWCLEAR, &LineupService::OnNewClear);
    handle(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER, &LineupService::OnSwapPlayer);
    handle(PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION, &LineupService::OnSwapPosition);
    handle(PROTOCOL_TYPE::R_INVEN_SWAPPPLAYER, &LineupService::OnInvenSwap);
    handle(PROTOCOL_TYPE::R_LINEUP_COPY, &LineupService::OnCopy);
    handle(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE, &LineupService::OnOptimize);
    handle(PROTOCOL_TYPE::R_PLAYER_LEVELUP, &LineupService::OnLevelUp);
}

// A row holds the player, his level, one column not read here, the tokens needed, the money id and
// count, then three pairs of item id and count.
void LineupService::ReadLevels() {
    TableReader reader;
    std::vector<std::string_view> cells;
    if (!reader.Open("KQ", "PlayerLevel")) return;
    while (reader.ReadLine(cells)) {
        // The last pair sits in columns 10 and 11, so a shorter row cannot be read and is skipped.
        if (cells.size() < 12) continue;
        auto cell = [&](int i) { return std::atoi(std::string(cells[i]).c_str()); };
        LevelPrice price{cell(3), cell(4), cell(5), {}};
        // For i = 2 this reads columns 10 and 11. A pair with a zero id or count is no item and is
        // left out of the price.
        for (int i = 0; i < 3; ++i)
            if (cell(6 + i * 2) > 0 && cell(7 + i * 2) > 0)
                price.items.push_back({cell(6 + i * 2), cell(7 + i * 2)});
        // A later row for the same player and level replaces the earlier one.
        levels[{cell(0), cell(1)}] = std::move(price);
        // The top level is the highest one that has a row, in whatever order the rows come: levels
        // 1 to 5 give 5.
        maxLevels[cell(0)] = std::max(maxLevels[cell(0)], cell(1));
    }
    reader.Close();
}

// The roster must have slots, because the swap handlers search the roster chosen here. The client
// gets no answer, so a refusal shows only in the log.
void LineupService::OnMainRoster(ServerConnection& connection, PacketRead& body) {
    const std::uint8_t rosterNo = body.ReadByte();
    const std::uint8_t code = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        if (!account.HasRoster(rosterNo)) return 1;
        account.game.rosterNo = rosterNo;
        return 0;
    });
    if (code != 0)
        server.Log("lineup: N_MAIN_ROSTER " + std::to_string(rosterNo) + " dropped, code " +
                   std::to_string(code));
}

// Owning the card is enough; the player need not stand in a lineup.
void LineupService::OnMainPlayer(ServerConnection& connection, PacketRead& body) {
    const int playerID = body.ReadInt32();
    const std::uint8_t code = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        if (!account.Owns(playerID)) return 1;
        account.game.mainPlayerID = playerID;
        return 0;
    });
    if (code != 0)
        server.Log("lineup: N_MAIN_PLAYER " + std::to_string(playerID) + " dropped, code " +
                   std::to_string(code));
}

void LineupService::OnNewClear(ServerConnection& connection, PacketRead& body) {
    const int playerID = body.ReadInt32();
    const std::uint8_t code = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        for (CardData::OwnedCard& card : account.cards.cards)
            if (card.playerID == playerID) {
                // A flag already cleared gives 0 again, so a repeated notice does no harm.
                card.isNew = 0;
                return 0;
            }
        return 1;
    });
    if (code != 0)
        server.Log("lineup: N_PLAYER_NEWCLEAR " + std::to_string(playerID) + " dropped, code " +
                   std::to_string(code));
}

void LineupService::OnSwapPlayer(ServerConnection& connection, PacketRead& body) {
    const SwapRequest request = SwapRequest::Read(body);
    SwapAnswer answer;
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        CardData::LineupSlot* a = account.FindInLineup(request.first);
        CardData::LineupSlot* b = account.FindInLineup(request.second);
        // The same player named twice finds the same slot twice and is refused with code 1.
        if (!a || !b || a == b) return 1;
        if (IsPitcherSlot(a->position) != IsPitcherSlot(b->position)) return 2;
        // From here slot a holds the second player and slot b the first. For a catcher at index 2
        // and a right fielder at index 5, the position swap below then leaves the catcher at index
        // 5, still catching, and the right fielder at index 2.
        std::swap(a->playerID, b->playerID);
        // Two starting batters trade only their turns at bat, each keeping his field position; a
        // bench batter or a pitcher takes the other's place as a whole.
        constexpr auto bench = static_cast<std::uint8_t>(PlayerPosition::ePP_SubB);
        if (!IsPitcherSlot(a->position) && a->position != bench && b->position != bench)
            std::swap(a->position, b->position);
        // The first player now stands in slot b, hence the crossed slots in the answer.
        answer.a = {request.first, b->position, b->index};
        answer.b = {request.second, a->position, a->index};
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_LINEUP_SWAPPLAYER, Body(answer));
}

void LineupService::OnSwapPosition(ServerConnection& connection, PacketRead& body) {
    const SwapRequest request = SwapRequest::Read(body);
    SwapAnswer answer;
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        CardData::LineupSlot* a = account.FindInLineup(request.first);
        CardData::LineupSlot* b = account.FindInLineup(request.second);
        if (!a || !b) return 1;
        // Tested before the same-player check, so a pitcher named twice is answered with 2 and the
        // bench batter with 3, not 4.
        if (IsPitcherSlot(a->position) || IsPitcherSlot(b->position)) return 2;
        constexpr auto bench = static_cast<std::uint8_t>(PlayerPosition::ePP_SubB);
        if (a->position == bench || b->position == bench) return 3;
        if (a == b) return 4;
        // The players keep their slots and with them their turns at bat; only the positions move.
        // A catcher at index 2 and a right fielder at index 5 become a right fielder at 2 and a
        // catcher at 5.
        std::swap(a->position, b->position);
        answer.a = {request.first, a->position, a->index};
        answer.b = {request.second, b->position, b->index};
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_LINEUP_SWAPPOSITION, Body(answer));
}

void LineupService::OnInvenSwap(ServerConnection& connection, PacketRead& body) {
    const SwapRequest request = SwapRequest::Read(body);
    InvenSwapAnswer answer;
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        CardData::LineupSlot* out = account.FindInLineup(request.first);
        if (!out || !account.Owns(request.second)) return 1;
        // Looks at the main roster only, so a card used in another roster may still come in.
        if (account.FindInLineup(request.second)) return 2;
        if (IsPitcherSlot(out->position) != isPitcher(request.second)) return 2;
        // The newcomer takes over the slot's position and index unchanged, which is why the kind
        // of player was compared first.
        out->playerID = request.second;
        answer.outPlayerID = request.first;
        answer.in = {request.second, out->position, out->index};
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_INVEN_SWAPPPLAYER, Body(answer));
}

namespace {

// Whether the slots make a whole lineup: pitching slot 0 at ePP_P and 1 at ePP_SubP with
// pitchers, batting slots 0 to 8 with batters, the eight fielding positions and the bench batter
// once each. The code of the first fault, 0 when none.
template <typename IsPitcher>
std::uint8_t CheckLineup(const Account& account, const std::vector<CardData::LineupSlot>& slots,
                         IsPitcher isPitcher) {
    // Ownership is checked for the whole list first, so code 2 goes before any fault in the
    // arrangement.
    for (const CardData::LineupSlot& slot : slots)
        if (!account.Owns(slot.playerID)) return 2;
    // Each set catches repeats through insert, which reports false for a value it already holds.
    // Pitching and batting indexes have their own sets, since index 0 occurs in both.
    std::set<int> ids, pitchingSlots, battingSlots, positions;
    for (const CardData::LineupSlot& slot : slots) {
        if (!ids.insert(slot.playerID).second) return 3;
        const bool pitching = IsPitcherSlot(slot.position);
        if (!(pitching ? pitchingSlots : battingSlots).insert(slot.index).second) return 3;
        if (pitching != isPitcher(slot.playerID)) return 4;
        if (pitching) {
            // Index 0 must be ePP_P and index 1 ePP_SubP; a higher index is refused even with the
            // ePP_SubP position.
            const auto expected = slot.index == 0 ? PlayerPosition::ePP_P : PlayerPosition::ePP_SubP;
            if (slot.index > 1 || slot.position != static_cast<std::uint8_t>(expected)) return 4;
        } else {
            // Relies on the fielding positions being consecutive values from ePP_C to ePP_RF.
            const bool fielding = slot.position >= static_cast<std::uint8_t>(PlayerPosition::ePP_C) &&
                                  slot.position <= static_cast<std::uint8_t>(PlayerPosition::ePP_RF);
            if (slot.index > 8 ||
                (!fielding && slot.position != static_cast<std::uint8_t>(PlayerPosition::ePP_SubB)))
                return 4;
            // Nine different indexes with nine different positions, out of eight fielding ones and
            // the bench, mean that each position is filled exactly once.
            if (!positions.insert(slot.position).second) return 4;
        }
    }
    // The loop refuses only wrong entries; missing ones show here. Ten sound slots without the
    // second pitcher give a pitching count of 1 and so code 4.
    return pitchingSlots.size() == 2 && battingSlots.size() == 9 ? 0 : 4;
}

}  // namespace

void LineupService::OnCopy(ServerConnection& connection, PacketRead& body) {
    const LineupCopy request = LineupCopy::Read(body);
    // The answer repeats the request, so the client can apply the lineup from it.
    LineupCopyAnswer answer{0, request};
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        if (request.rosterNo >= kRosterCount || !account.HasRoster(request.rosterNo)) return 1;
        std::vector<CardData::LineupSlot> slots;
        // Each slot is given the requested roster number, as ReplaceRoster expects.
        for (const CopySlot& s : request.slots)
            slots.push_back({request.rosterNo, s.position, s.index, s.playerID});
        if (std::uint8_t fault = CheckLineup(account, slots, [this](int id) { return isPitcher(id); }))
            return fault;
        account.ReplaceRoster(request.rosterNo, slots);
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_LINEUP_COPY, Body(answer));
}

// Follows the same steps as OnCopy with its own message types, so a new lineup rule belongs in
// CheckLineup, where both get it.
void LineupService::OnOptimize(ServerConnection& connection, PacketRead& body) {
    const LineupOptimize request = LineupOptimize::Read(body);
    LineupOptimizeAnswer answer{0, request};
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        if (request.rosterNo >= kRosterCount || !account.HasRoster(request.rosterNo)) return 1;
        std::vector<CardData::LineupSlot> slots;
        for (const OptimizeSlot& s : request.slots)
            slots.push_back({request.rosterNo, s.position, s.index, s.playerID});
        if (std::uint8_t fault = CheckLineup(account, slots, [this](int id) { return isPitcher(id); }))
            return fault;
        account.ReplaceRoster(request.rosterNo, slots);
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_LINEUP_OPTIMIZE, Body(answer));
}

void LineupService::OnLevelUp(ServerConnection& connection, PacketRead& body) {
    const int playerID = body.ReadInt32();
    LevelUpAnswer answer;
    answer.result = ChangeAccount(server, connection, [&](Account& account) -> std::uint8_t {
        CardData::OwnedCard* card = account.FindCard(playerID);
        if (!card) return 1;
        // The row of the current level prices the step to the next one: the row of level 3 pays
        // for going from 3 to 4.
        auto price = levels.find({playerID, card->level});
        // The top level's own row is never used: with rows 1 to 5, a card at 4 can rise and a card
        // at 5 is refused. The maximum is read only after a row was found, so the lookup adds no
        // entry for an unknown player.
        if (price == levels.end() || card->level >= maxLevels[playerID]) return 2;
        const LevelPrice& p = price->second;
        if (card->totalToken < p.need) return 3;
        int* money = account.Money(p.moneyID);
        // A level that costs no money passes even if its money id is not one the account keeps,
        // which is why the deduction below tests the pointer again.
        if (p.moneyCount > 0 && (!money || *money < p.moneyCount)) return 4;
        for (const CardData::Item& item : p.items)
            if (account.ItemCount(item.itemID) < item.count) return 5;
        // All checks are behind; what is spent is also listed for the client.
        for (const CardData::Item& item : p.items) {
            account.UseItem(item.itemID, item.count);
            answer.items.push_back({item.itemID, item.count});
        }
        if (money) *money -= p.moneyCount;
        // The same number is taken from the card and given to the account: with 30 tokens and a
        // need of 20, the card keeps 10 and the account gains 20 experience.
        card->totalToken -= p.need;
        card->level = static_cast<std::uint8_t>(card->level + 1);
        account.game.exp += p.need;
        answer.playerID = playerID;
        answer.level = card->level;
        answer.accountExp = account.game.exp;
        answer.totalToken = card->totalToken;
        // Read after the deduction, so the client receives the new balances.
        answer.gold = account.game.gold;
        answer.cash = account.game.cash;
        answer.ccoin = account.game.ccoin;
        return 0;
    });
    connection.Send(PROTOCOL_TYPE::A_PLAYER_LEVELUP, Body(answer));
    // A result of 0 means the change was stored, so the listener never hears of experience that
    // was not saved.
    if (answer.result == 0 && onAccountExp) onAccountExp(connection.userKey, answer.accountExp);
}
