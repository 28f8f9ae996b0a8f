#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace Net::AccountMessages {
struct CardData;
}
class GameServer;
class PacketRead;
class ServerConnection;

// The lobby's costume messages on the local server: renting a costume for a card and changing the
// costume a card wears. The costumes an account owns are the card data's list (sent at login);
// when each rental runs out is kept in the service's own table, costume_rentals, as an instant, so
// a rental extended later counts on from what was left (or from now once it has run out). A change
// stores the money, the card data and the rental in one transaction; a refused one stores nothing
// and is answered with its code alone:
//
// - rental: 1 a card the account does not own, 2 too little of the plan's money, 3 a costume that
//   is not for rent or a plan it does not offer, 4 a costume owned for good already; a day or a
//   week adds that many days, the third plan keeps the costume for good;
// - take-on: 1 a card the account does not own, 2 a costume it does not own or whose rental has
//   run out (the first, basic costume every card owns);
// - 100 for a connection without a logged-in account, or a change that could not be stored.
class CostumeService {
  public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    // Reads the rental plans from the built-in costume table on the calling thread and registers
    // the handlers (before Start); `now` (the system clock when empty) dates the rentals.
    explicit CostumeService(GameServer& server, Clock now = {});

    // The rentals of the card data as they are now: each rental's remaining seconds counted from
    // its stored end (0 once it has run out). For the card data a login sends, on the server's
    // thread.
    void ApplyRentals(int userKey, Net::AccountMessages::CardData& cards);

  private:
    // A rental plan: its days (0 for good), the money and the price.
    struct RentalPlan {
        int days = 0;
        int moneyID = 0;
        int price = 0;
    };

    void ReadRentals();
    bool EnsureSchema();
    void OnCostumeUpdate(ServerConnection& connection, PacketRead& body);
    void OnCostumeTakeOn(ServerConnection& connection, PacketRead& body);

    GameServer& server;
    Clock now;
    bool schemaReady = false;
    std::map<std::pair<int, int>, std::map<std::uint8_t, RentalPlan>> rentals;  // by (player, costume)
};
