#pragma once
#include <functional>
#include <memory>

class ExpupDirectInfo;
class PlayerBase;
namespace Net {
class Result;
}

// A card's level-up as the lineup and roster screens ask for it and show its answer.
class PlayerLevelup {
  public:
    // With less of the level's money than it costs the shop is offered (OK loads the shop scene)
    // and nothing is sent; otherwise `send` asks the server for the card's player id.
    static void Request(const std::shared_ptr<PlayerBase>& pb, const std::function<void(int)>& send);
    // A success queues the level-up presentation (and the account's experience and tier-up
    // presentations when the account gained experience below its top level, and a level) and
    // hides the detail popup and both bars; a refusal shows its notice (or the "Error 100" box).
    // In every case the detail popup is refreshed and closed afterwards.
    static void ShowAnswer(const Net::Result& result, const std::shared_ptr<ExpupDirectInfo>& expup);
};
