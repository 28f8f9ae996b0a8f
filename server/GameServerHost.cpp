/*
 * Builds the game server and then its services, later ones taking references to earlier ones, and
 * joins the rest through callbacks by which one service asks another for figures or reports an
 * event to it. All of it is wired before Start, because the server takes handlers only until then.
 * Start gives up before a listener opens when a match table is unreadable. Stop, which the
 * destructor runs too, ends the lone pairing first and the server after it.
 */
#include "server/GameServerHost.h"

#include "engine/Resources.h"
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

// The callbacks capture the host and read a service's pointer only when they run, so the host has
// to stay at its address for as long as the server runs.
GameServerHost::GameServerHost(Options options) : options_(std::move(options)) {
    server_ = std::make_unique<GameServer>(options_.server);
    GameServer& server = *server_;
    const std::string& host = options_.server.host;
    accounts_ = std::make_unique<AccountService>(server, host);
    accounts_->SetRules(options_.rules);
    // A new club's tutorial waits, with no contents reached yet: its first login plays the match.
    if (options_.tutorialMatch) accounts_->newGameData.tutorialState = 0;
    profiles_ = std::make_unique<ProfileService>(server);
    lineups_ = std::make_unique<LineupService>(server);
    lineups_->onAccountExp = [this](int key, int exp) { profiles_->OnAccountExp(key, exp); };
    costumes_ = std::make_unique<CostumeService>(server);
    accounts_->onSendCardData = [this](int userKey, Net::AccountMessages::CardData& cards) {
        costumes_->ApplyRentals(userKey, cards);
    };
    // The shop, events, records and quests below take the item service in their constructors, so
    // it has to exist before them.
    items_ = std::make_unique<ItemService>(server);
    shop_ = std::make_unique<ShopService>(server, *items_);
    events_ = std::make_unique<EventService>(server, items_.get());
    events_->SetStoreKey(options_.storeKey);
    records_ = std::make_unique<LeagueRecordService>(server, items_.get());
    if (options_.leaguePoints > 0) records_->SetStartPoints(options_.leaguePoints);
    accounts_->leaguePointsOf = [this](int key) { return records_->Points(key); };
    profiles_->leaguePointsOf = [this](int key) { return records_->Points(key); };
    profiles_->leagueWinsOf = [this](int key) { return records_->Wins(key); };
    profiles_->seasonSecondsLeft = [this] { return records_->SeasonSecondsLeft(); };
    quests_ = std::make_unique<QuestService>(server, *items_);
    records_->onSettled = [this](ServerConnection& c, int wins) { quests_->OnLeagueWins(c, wins); };
    tutorials_ = std::make_unique<TutorialService>(server);
    tutorials_->onMatchEnd = [this](int key) { records_->GrantTutorialWin(key); };
    matches_ = std::make_unique<MatchService>(server, *records_);
    matches_->SetInnings(options_.innings);
    if (options_.abandonTimeout.count() > 0) matches_->SetAbandonTimeout(options_.abandonTimeout);
    // Records and matches need each other: the match service took the records by reference above,
    // so the way back can only be a callback set once both exist.
    records_->isPlaying = [this](int key) { return matches_->Playing(key); };
    matches_->onStats = [this](int key, const MatchRecord::Stats& stats, bool shutOut) {
        quests_->OnMatchStats(key, stats, shutOut);
    };
    league_ = std::make_unique<LeagueService>(server, *matches_, host);
    events_->PlayMatchesOn(*matches_, host);
}

// The server stops before the services it calls go.
GameServerHost::~GameServerHost() { Stop(); }

bool GameServerHost::Start(std::string& error) {
    // Checked before the server starts, so a refusal leaves no thread or open port to undo.
    if (!matches_->missingTable().empty()) {
        error = "the table " + matches_->missingTable() + " cannot be read from " +
                engine::Resources::contentRoot().string() + "; nothing was started";
        return false;
    }
    if (!server_->Start(error)) return false;
    // Applied only to a server that did start; 0 leaves the season's usual length alone.
    if (options_.seasonSeconds > 0) records_->SetSeasonSeconds(options_.seasonSeconds);
    league_->SetLoneWait(options_.loneWait);
    return true;
}

void GameServerHost::Stop() {
    // 0 switches off the pairing of lone players before the server goes down. An explicit Stop is
    // followed by a second one from the destructor.
    league_->SetLoneWait(std::chrono::milliseconds{0});
    server_->Stop();
}
