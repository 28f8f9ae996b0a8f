/*
 * Answers the lobby's login, account creation and account lookup messages, and pushes logout
 * notices to connected clients. The constructor builds one template club from the game tables and
 * registers three handlers that capture this, so the service must live as long as the server can
 * call them. A login binds platformUserID to the connection first and userKey once a session is
 * open in the store; creation needs the first without the second. Login and creation both finish
 * with SendClub, which sends the game data before the card data. The rules are shared between
 * threads and guarded by rulesMutex.
 */
#include "server/AccountService.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/DateTime.h"
#include "engine/DeviceClock.h"
#include "net/MessageBody.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TeamCreateMessages.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/CountryTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/PlayerTypes.h"

namespace {

using Net::Body;
using namespace Net::AccountMessages;

constexpr int kFirstTeam = 1;
constexpr int kStartGold = 10000;
constexpr int kStartCash = 100;
constexpr std::uint8_t kRosterCount = 3;
// The lobby tutorials' cards: the pitcher put in the lineup and levelled up (with the tokens of
// his first level), and the two batters of the batter-lineup step, the first of whom starts on
// the bench in the first team's bench batter's place; he too comes with his first level's tokens,
// a level-up left to the club once the tutorial's is spent.
constexpr int kTutorialPitcher = 111003;
constexpr int kTutorialPitcherTokens = 10;
constexpr int kTutorialBenchBatter = 121001;
constexpr int kTutorialBenchBatterTokens = 10;
constexpr int kTutorialNewBatter = 122001;

// The new clubs' names, the ready-made team's first: two new players' scoreboards, box scores
// and records tell them apart.
constexpr const char* kClubNames[] = {
    "Harbor Gulls",     "Canyon Foxes",  "Lakeside Herons", "Mesa Rattlers", "Pine Hill Elks",
    "Bayside Pelicans", "Granite Bears", "Prairie Larks",   "Summit Ravens", "Riverbend Otters"};

// These go to the client as the result of the login answer, so the numbers are part of the
// protocol and must not be reordered.
enum LoginResult : std::uint8_t {
    kLoggedIn = 0,
    kTooOld = 1,
    kMaintenance = 2,
    kBlocked = 3,
    kNewAccount = 4
};

// "1.10.2" above "1.9": the dotted numbers compared one by one.
bool VersionBelow(const std::string& version, const std::string& minimum) {
    // Text after a part's digits is skipped up to the next dot, so "1.2b.3" gives 1, 2, 3. A part
    // that has no leading number or overflows an int counts as 0, and empty text gives an empty
    // list.
    auto parts = [](const std::string& text) {
        std::vector<int> numbers;
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            int n = 0;
            auto [next, ec] = std::from_chars(p, end, n);
            numbers.push_back(ec == std::errc() ? n : 0);
            p = next;
            while (p < end && *p != '.') ++p;
            if (p < end) ++p;
        }
        return numbers;
    };
    const std::vector<int> have = parts(version), need = parts(minimum);
    // A list that is the beginning of the other counts as lower: "1.0" is below a minimum of
    // "1.0.0". Equal lists are not below.
    return std::lexicographical_compare(have.begin(), have.end(), need.begin(), need.end());
}

}  // namespace

AccountService::AccountService(GameServer& server, std::string host) : server(server), host(std::move(host)) {
    // The tables are read here, once, and left as they were: the server's thread never reads the
    // process's tables, which the client may be reloading.
    const bool loadTeams = BasicsTeamTBL::Inst().count() == 0 && BasicsTeamTBL::Inst().Initialize();
    const bool loadCountries = CountryTBL::Inst().count() == 0 && CountryTBL::Inst().Initialize();
    // Copied out because the table may be destroyed further down; OnCreate checks the chosen
    // nation against this list.
    for (const CountryData& country : CountryTBL::Inst().lstData) nations.push_back(country.countryID);
    newGameData.gold = kStartGold;
    newGameData.cash = kStartCash;
    newGameData.tutorialState = 2;
    // The rows are reached through a pointer into the table's data, so the whole club is built
    // from them before the Destroy below.
    if (const std::vector<BasicsTeamData>* team = BasicsTeamTBL::GetData(kFirstTeam)) {
        if (!team->empty()) {
            newGameData.teamName = team->front().memo;
            newGameData.mainPlayerID = team->front().playerTID;
        }
        for (const BasicsTeamData& player : *team) {
            newCardData.cards.push_back({player.playerTID, 0, 1, 1, 1});
            // The ready-made bench batter remains an owned card, but his lineup place goes to the
            // tutorial's batter. That batter's own card is pushed after the loop; without it the
            // lineup would name a card the club does not own.
            const int lineupCard =
                player.position == PlayerPosition::ePP_SubB ? kTutorialBenchBatter : player.playerTID;
            // The same place is filled in rosters 0, 1 and 2, so a team of 20 players would give
            // 60 lineup entries.
            for (std::uint8_t roster = 0; roster < kRosterCount; ++roster)
                newCardData.lineups.push_back({roster, static_cast<std::uint8_t>(player.position),
                                               static_cast<std::uint8_t>(player.lineupIndex), lineupCard});
        }
        newCardData.cards.push_back({kTutorialPitcher, kTutorialPitcherTokens, 1, 1, 1});
        newCardData.cards.push_back({kTutorialBenchBatter, kTutorialBenchBatterTokens, 1, 1, 1});
        newCardData.cards.push_back({kTutorialNewBatter, 0, 1, 1, 1});
        // A card the club owns is open for use at once: else the lineup lists it locked, and it can
        // be neither put in a lineup nor looked at there.
        for (const auto& card : newCardData.cards) newCardData.openCards.push_back({card.playerID, 0});
    }
    // Destroyed only when this constructor loaded it; a table that was already filled stays as it
    // is.
    if (loadTeams) BasicsTeamTBL::Inst().Destroy();
    if (loadCountries) CountryTBL::Inst().Destroy();
    // A new club wears the emblem every club owns from the start on each layer: its badge is
    // never blank on a scoreboard, a result or its profile.
    const bool loadEmblems = EmblemTBL::Inst().count() == 0 && EmblemTBL::Inst().Initialize();
    for (const auto& [id, emblem] : EmblemTBL::Inst().dicData) {
        const int layer = static_cast<int>(emblem.type);
        // Layers 1 to 3 map to slots 0 to 2. The slot must still be 0, so the first matching
        // emblem of a layer is kept and later ones are passed over.
        if (emblem.conditionType == 0 && layer >= 1 && layer <= 3 && newGameData.emblems[layer - 1] == 0)
            newGameData.emblems[layer - 1] = id;
    }
    if (loadEmblems) EmblemTBL::Inst().Destroy();
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_LOGIN),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnLogin(c, body); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnCreate(c, body); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNTID),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnAccountId(c, body); });
}

// Returns a copy, so one login judges version, maintenance and white list by the same set even if
// SetRules runs meanwhile, and the lock is not held while messages are sent.
AccountService::Rules AccountService::rules() {
    std::lock_guard lock(rulesMutex);
    return rules_;
}

void AccountService::SetRules(Rules r) {
    std::lock_guard lock(rulesMutex);
    rules_ = std::move(r);
}

void AccountService::StartMaintenance() {
    {
        // The flag is set before the notices go out, so a client that logs in again at once is
        // already refused, unless it is on the white list. The inner scope releases the lock
        // before the sending starts.
        std::lock_guard lock(rulesMutex);
        rules_.maintenance = true;
    }
    const std::vector<std::uint8_t> reason{1};
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
        if (c.userKey != 0) c.Send(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT, reason);
    });
}

bool AccountService::SetBlocked(const std::string& platformUserId, bool blocked) {
    bool done = false;
    // The lambda fills done through a reference, so this relies on Call returning after the lambda
    // has run. The result stays false when the id has no account or the account has no club row.
    server.Call([&] {
        if (std::optional<int> key = server.accounts().FindAccount(platformUserId))
            done = server.accounts().SetBlocked(*key, blocked);
    });
    return done;
}

void AccountService::OnLogin(ServerConnection& connection, PacketRead& body) {
    const AccountLogin login = AccountLogin::Read(body);
    const Rules r = rules();
    LoginAnswer answer;
    answer.address = host;
    answer.port = server.lobbyPort();
    // Captures answer by reference, so each call sends the fields as they stand at that moment; a
    // refusal goes out with the user key and token still at their defaults.
    auto reply = [&] { connection.Send(PROTOCOL_TYPE::A_ACCOUNT_LOGIN, Body(answer)); };
    if (VersionBelow(login.version, r.minimumVersion)) {
        answer.result = kTooOld;
        return reply();
    }
    if (r.maintenance && !r.whiteList.contains(login.userID)) {
        answer.result = kMaintenance;
        return reply();
    }
    // Bound before the account lookup because a client answered with kNewAccount sends its
    // creation next, and OnCreate takes the platform id from the connection, not from the message.
    connection.platformUserID = login.userID;
    std::optional<int> key = server.accounts().FindAccount(login.userID);
    if (!key) {
        answer.result = kNewAccount;
        return reply();
    }
    std::optional<AccountStore::Club> club = server.accounts().FindClub(*key);
    // An account without a club passes this check; SendClub closes its connection at the end.
    if (club && club->blocked) {
        answer.result = kBlocked;
        return reply();
    }
    // The store keeps one session per account, and OpenSession overwrites it, so other connections
    // of this account are told to leave before their session is replaced.
    LogOutOthers(*key, connection);
    std::optional<int> token = server.accounts().OpenSession(*key, connection.gameToken);
    if (!token) return connection.Close("the session could not be opened: " + server.accounts().lastError());
    connection.userKey = *key;
    answer.result = kLoggedIn;
    answer.userKey = *key;
    answer.loginToken = *token;
    reply();
    SendClub(connection, *key);
}

std::string AccountService::NewClubName() {
    AccountStore& store = server.accounts();
    // Round 1 tries the bare names and later rounds add the round number: once all ten are taken,
    // the next club becomes "Harbor Gulls 2". Passing 0 as the user key excludes no account from
    // the check, since keys start at 1.
    for (int round = 1;; ++round)
        for (const char* base : kClubNames) {
            std::string name = round == 1 ? base : fmt::format("{0} {1}", base, round);
            if (!store.IsNameTaken(name, 0)) return name;
        }
}

void AccountService::OnCreate(ServerConnection& connection, PacketRead& body) {
    const int nation = body.ReadInt32();
    auto reply = [&](std::uint8_t result) {
        connection.Send(PROTOCOL_TYPE::A_ACCOUNT_CREATE, std::vector<std::uint8_t>{result});
    };
    // Creation is for a connection whose login found no account: the platform id is bound, but no
    // user key is set yet.
    if (connection.platformUserID.empty() || connection.userKey != 0) return reply(2);
    if (std::find(nations.begin(), nations.end(), nation) == nations.end()) return reply(1);
    const double created = engine::DeviceClock::UtcNow().ToOADate();
    const std::string name = NewClubName();
    std::optional<int> key =
        server.accounts().CreateAccount(connection.platformUserID, name, [&](int userKey) {
            // Works on a copy, so the template stays unchanged for the next account. The store
            // calls this within its transaction, because the user key that goes into the game data
            // exists only after the account row is inserted.
            GameData game = newGameData;
            game.accountID = userKey;
            game.teamName = name;
            game.nation = nation;
            game.createDate = created;
            return AccountStore::Club{Body(game), Body(newCardData), false};
        });
    // A platform id that already has an account also ends here, since the store keeps device ids
    // unique.
    if (!key) return reply(2);
    std::optional<int> token = server.accounts().OpenSession(*key, connection.gameToken);
    if (!token) return connection.Close("the session could not be opened: " + server.accounts().lastError());
    connection.userKey = *key;
    reply(0);
    SendClub(connection, *key);
}

void AccountService::OnAccountId(ServerConnection& connection, PacketRead& body) {
    const std::string asked = body.ReadStringA();
    Net::TeamCreateMessages::AccountIdAnswer answer;
    answer.result = 1;
    // Only a connection that has logged in may look platform ids up.
    std::optional<AccountStore::Club> club;
    if (!connection.platformUserID.empty()) {
        if (std::optional<int> key = server.accounts().FindAccount(asked))
            club = server.accounts().FindClub(*key);
    }
    // An unknown id and an account without a club both leave result at 1, with the info fields
    // unfilled.
    if (club) {
        PacketRead r(club->gameData);
        const GameData game = GameData::Read(r);
        answer.result = 0;
        answer.info.UID = asked;
        answer.info.userName = game.teamName;
        answer.info.userKey = game.accountID;
        answer.info.userExp = game.exp;
        answer.info.nation = game.nation;
        if (leaguePointsOf) answer.info.leaguePoint = leaguePointsOf(game.accountID);
    }
    connection.Send(PROTOCOL_TYPE::A_ACCOUNTID, Body(answer));
}

void AccountService::SendClub(ServerConnection& connection, int userKey) {
    std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
    if (!club) return connection.Close("the account has no club");
    connection.Send(PROTOCOL_TYPE::E_LOAD_GAMEDATA, club->gameData);
    // Without a hook the stored bytes go out as they are. With one they are decoded, changed and
    // encoded again for this send; the stored card data is not touched.
    if (!onSendCardData) {
        connection.Send(PROTOCOL_TYPE::E_LOAD_CARDDATA, club->cardData);
        return;
    }
    PacketRead r(club->cardData);
    Net::AccountMessages::CardData cards = Net::AccountMessages::CardData::Read(r);
    onSendCardData(userKey, cards);
    PacketWriter w;
    cards.Write(w);
    connection.Send(PROTOCOL_TYPE::E_LOAD_CARDDATA, w.Bytes());
}

void AccountService::LogOutOthers(int userKey, const ServerConnection& keep) {
    const std::vector<std::uint8_t> reason{0};
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
        if (&c == &keep || c.userKey != userKey) return;
        c.Send(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT, reason);
        // Clearing both fields returns the connection to its state before login: maintenance
        // notices skip it, and OnCreate and OnAccountId turn it down until it logs in again.
        c.userKey = 0;
        c.platformUserID.clear();
    });
}
