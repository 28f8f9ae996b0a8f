/*
 * Stores the card before the attributes are initialised, because Init reads it through this
 * player.
 */
#include "match/core/Player.h"

#include "model/PlayerBase.h"

namespace Match {

Player::Player(std::shared_ptr<PlayerBase> card)
    : playerBase(std::move(card)), playerAttribute(std::make_unique<PlayerAttribute>()) {
    playerAttribute->Init(this);
}

}  // namespace Match
