#pragma once
#include <memory>

class ExpupDirectInfo;
namespace Net {
class Result;
}

// What the lineup and roster screens show for a level-up answer. A success queues the level-up
// presentation (and the account's experience and tier-up presentations when the account gained
// experience below its top level, and a level) and hides the detail popup and both bars; a
// refusal shows its notice (or the "Error 100" box). In every case the detail popup is refreshed
// and closed afterwards.
class PlayerLevelupResult {
  public:
    static void Show(const Net::Result& result, const std::shared_ptr<ExpupDirectInfo>& expup);
};
