#pragma once
#include "net/AccountMessages.h"

// Writes the two data messages of a login into the account state: the user record, money and
// tutorial progress, then the cards, lineups, items and costumes. The card model is rebuilt whole
// from the player table first, so a second login never keeps the first one's cards.
class AccountDataLoader {
  public:
    static void ApplyGameData(const Net::AccountMessages::GameData& data);
    static void ApplyCardData(const Net::AccountMessages::CardData& data);

    // Once both data messages have arrived (the login and club creation call it after each): the
    // tutorial match while the first tutorial contents is still to play, else the roster scene.
    static void OnLobby();
    // The tutorial match between the two ready-made clubs.
    static void TutoTest();
};
