#pragma once
#include <memory>

#include "tests/support/LocalServer.h"

class AccountService;
class CostumeService;
class EventService;
class ItemService;
class LeagueRecordService;
class LeagueService;
class LineupService;
class MatchService;
class ProfileService;
class QuestService;
class ShopService;
class TutorialService;

namespace testsupport {

// The local server in this process with every service the baseball-server program runs, joined
// as that program joins them: what a whole game client needs, scene after scene.
class WholeServer {
  public:
    WholeServer();
    ~WholeServer();
    WholeServer(const WholeServer&) = delete;
    WholeServer& operator=(const WholeServer&) = delete;

    LocalServer& local() { return *local_; }
    GameServer* operator->() { return &local_->server(); }
    AccountService& accounts() { return *accounts_; }

  private:
    std::unique_ptr<AccountService> accounts_;
    std::unique_ptr<ProfileService> profiles_;
    std::unique_ptr<LineupService> lineups_;
    std::unique_ptr<CostumeService> costumes_;
    std::unique_ptr<ItemService> items_;
    std::unique_ptr<ShopService> shop_;
    std::unique_ptr<EventService> events_;
    std::unique_ptr<LeagueRecordService> records_;
    std::unique_ptr<QuestService> quests_;
    std::unique_ptr<TutorialService> tutorials_;
    std::unique_ptr<MatchService> matches_;
    std::unique_ptr<LeagueService> league_;
    // Last: stopped first, before the services it calls go.
    std::unique_ptr<LocalServer> local_;
};

}  // namespace testsupport
