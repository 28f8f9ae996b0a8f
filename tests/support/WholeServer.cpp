/*
 * Builds the services on one local server and joins them through references and callbacks.
 * Construction order matters: a service handed another by reference or pointer is made after it,
 * as the shop is after the items. The callbacks capture this and look up the service when they
 * run.
 */
#include "tests/support/WholeServer.h"

#include "server/AccountService.h"
#include "server/CostumeService.h"
#include "server/EventService.h"
#include "server/ItemService.h"
#include "server/LeagueRecordService.h"
#include "server/LeagueService.h"
#include "server/LineupService.h"
#include "server/MatchService.h"
#include "server/ProfileService.h"
#include "server/QuestService.h"
#include "server/ShopService.h"
#include "server/TutorialService.h"

namespace testsupport {

WholeServer::WholeServer() {
    // The services use the server passed in, because local_ is not assigned until make_unique
    // returns.
    local_ = std::make_unique<LocalServer>([this](GameServer& server) {
        accounts_ = std::make_unique<AccountService>(server, "127.0.0.1");
        profiles_ = std::make_unique<ProfileService>(server);
        lineups_ = std::make_unique<LineupService>(server);
        costumes_ = std::make_unique<CostumeService>(server);
        accounts_->onSendCardData = [this](int userKey, Net::AccountMessages::CardData& cards) {
            costumes_->ApplyRentals(userKey, cards);
        };
        items_ = std::make_unique<ItemService>(server);
        shop_ = std::make_unique<ShopService>(server, *items_);
        events_ = std::make_unique<EventService>(server, items_.get());
        records_ = std::make_unique<LeagueRecordService>(server, items_.get());
        accounts_->leaguePointsOf = [this](int key) { return records_->Points(key); };
        quests_ = std::make_unique<QuestService>(server, *items_);
        // Settled league wins are passed on to the quests, which is why this is joined only once
        // both services exist.
        records_->onSettled = [this](ServerConnection& c, int wins) { quests_->OnLeagueWins(c, wins); };
        tutorials_ = std::make_unique<TutorialService>(server);
        tutorials_->onMatchEnd = [this](int key) { records_->GrantTutorialWin(key); };
        matches_ = std::make_unique<MatchService>(server, *records_);
        league_ = std::make_unique<LeagueService>(server, *matches_, "127.0.0.1");
    });
}

// Defined here because unique_ptr needs the complete service types to delete them, and the header
// only declares them.
WholeServer::~WholeServer() = default;

}  // namespace testsupport
