#pragma once
#include <string>

#include "net/AccountMessages.h"

class GameServer;

namespace testsupport {

// Makes, on the server's thread, an account of the device named `name` whose club is the game and
// card data given, with the new account's key written into the game data; the key, or 0 when the
// device has an account already.
int SeedClub(GameServer& server, const std::string& device, const std::string& name,
             Net::AccountMessages::GameData game, const Net::AccountMessages::CardData& cards);

}  // namespace testsupport
