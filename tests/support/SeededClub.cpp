/*
 * Stores a club made from test data under a new account and returns the account's key, doing the
 * work inside one call on the server.
 */
#include "tests/support/SeededClub.h"

#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"

namespace testsupport {

int SeedClub(GameServer& server, const std::string& device, const std::string& name,
             Net::AccountMessages::GameData game, const Net::AccountMessages::CardData& cards) {
    int key = 0;
    // The lambda writes key by reference, so the return below relies on Call having finished it.
    server.Call([&] {
        key = server.accounts()
                  .CreateAccount(device, name,
                                 [&](int userKey) {
                                     // Set before Write, or the stored bytes would carry the old
                                     // key.
                                     game.accountID = userKey;
                                     PacketWriter g, c;
                                     game.Write(g);
                                     cards.Write(c);
                                     return AccountStore::Club{g.Bytes(), c.Bytes(), false};
                                 })
                  .value_or(0);
    });
    return key;
}

}  // namespace testsupport
