#pragma once
#include "foundation/GameNotification.h"

// The badge of a newly obtained card: one per card, its value the player template id.
class PlayerNotification : public GameNotification {
  public:
    PlayerNotification() { SetType(GameNotiType::PlayerNew); }

    // While unread, clears the new mark of the card it names (when that card exists and is still
    // marked new) and then becomes read. The unread flag afterwards: false once read, true when
    // the card is missing or no longer marked new.
    bool Read() override;
};
