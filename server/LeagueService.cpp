#include "server/LeagueService.h"

#include <algorithm>

#include "match/flow/GameData.h"
#include "net/AccountMessages.h"
#include "net/LeagueMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/MatchService.h"
#include "server/ServerConnection.h"

namespace {

enum EnterResult : std::uint8_t { kQueued = 0, kNotLoggedIn = 1, kQueuedAlready = 2 };

}  // namespace

// The handlers capture this, so the service must live as long as the server can call them.
LeagueService::LeagueService(GameServer& server, MatchService& matches, std::string host)
    : server(server), matches(matches), host(std::move(host)) {
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_Q_ENTER),
                  [this](ServerConnection& c, const Frame&, PacketRead&) { OnEnter(c); });
    server.Handle(SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_LEAGUE_Q_EXIT),
                  [this](ServerConnection& c, const Frame&, PacketRead&) { OnExit(c); });
}

void LeagueService::OnEnter(ServerConnection& connection) {
    auto reply = [&](std::uint8_t result) {
        PacketWriter w;
        w.Serialize(result);
        // The seconds field is written for refusals too, as 0, so the answer has one layout.
        w.Serialize(static_cast<std::int32_t>(result == kQueued ? kSearchSeconds : 0));
        connection.Send(PROTOCOL_TYPE::A_LEAGUE_Q_ENTER, w.Bytes());
    };
    if (connection.userKey == 0) return reply(kNotLoggedIn);
    // The account is compared, not the connection, so an account already waiting is refused from a
    // second connection as well.
    if (std::any_of(queue.begin(), queue.end(),
                    [&](const Waiting& w) { return w.userKey == connection.userKey; }))
        return reply(kQueuedAlready);
    queue.push_back({connection.id, connection.userKey, std::chrono::steady_clock::now()});
    // The answer goes out before pairing, because Pair may send E_MATCH_SERVER to this same
    // connection at once.
    reply(kQueued);
    Pair();
}

void LeagueService::OnExit(ServerConnection& connection) {
    auto own = std::find_if(queue.begin(), queue.end(),
                            [&](const Waiting& w) { return w.connection == connection.id; });
    // Taken before the erase, which invalidates the iterator.
    const bool queued = own != queue.end();
    if (queued) queue.erase(own);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_Q_EXIT,
                    std::vector<std::uint8_t>{queued ? std::uint8_t{0} : std::uint8_t{1}});
}

void LeagueService::Pair() {
    std::vector<ServerConnection*> live;
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) { live.push_back(&c); });
    // Connection and account must both match: a connection now logged in to another account counts
    // as gone.
    auto find = [&](const Waiting& w) -> ServerConnection* {
        for (ServerConnection* c : live)
            if (c->id == w.connection && c->userKey == w.userKey) return c;
        return nullptr;
    };
    // Once this has run, every queued entry has a live connection, so the lookups in the loop
    // below cannot give null.
    std::erase_if(queue, [&](const Waiting& w) { return find(w) == nullptr; });
    while (queue.size() >= 2) {
        ServerConnection* away = find(queue[0]);
        ServerConnection* home = find(queue[1]);
        const std::optional<int> matchUID = matches.Open(queue[0].userKey, queue[1].userKey);
        // The two leave the queue whether or not their match opened, so each pass shortens it:
        // with five waiting, two passes run and one stays. Their keys are read above, before the
        // erase.
        queue.erase(queue.begin(), queue.begin() + 2);
        if (!matchUID) {
            server.Log("a league match could not be opened: an account has no club");
            continue;
        }
        Hand(*away, *matchUID);
        Hand(*home, *matchUID);
    }
}

void LeagueService::Hand(ServerConnection& player, int matchUID) {
    Net::LeagueMessages::MatchSvrInfo info{matchUID, static_cast<std::uint8_t>(::GameMode::Versus), host,
                                           server.matchPort()};
    PacketWriter w;
    info.Write(w);
    player.Send(PROTOCOL_TYPE::E_MATCH_SERVER, w.Bytes());
}

// Assigning an empty jthread asks the old thread to stop and joins it, so the wait is written
// while no timer thread runs. A wait of 0 or less starts no new one.
void LeagueService::SetLoneWait(std::chrono::milliseconds wait) {
    // The timer's calls are the only reads of the wait on the server's thread: it is stopped first.
    timer = std::jthread();
    loneWait = wait;
    if (wait.count() <= 0) return;
    timer = std::jthread([this](const std::stop_token& stop) {
        std::unique_lock lock(timerMutex);
        for (;;) {
            // The predicate is never true, so the wait ends after 250 ms or as soon as a stop is
            // requested.
            timerWake.wait_for(lock, stop, std::chrono::milliseconds(250), [] { return false; });
            if (stop.stop_requested()) return;
            server.Call([this] { PairLone(); });
        }
    });
}

void LeagueService::PairLone() {
    // Drops lost connections and pairs real opponents first, which leaves one entry at most.
    Pair();
    const auto due = std::chrono::steady_clock::now() - loneWait;
    // With a wait of 5 s and an entry made at second 10, second 14 gives a due time of 9 and
    // returns, while second 15 gives 10 and goes on.
    if (queue.size() != 1 || queue.front().since > due) return;
    // A copy, since the queue is cleared while its fields are still needed.
    const Waiting alone = queue.front();
    ServerConnection* player = nullptr;
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) {
        if (c.id == alone.connection && c.userKey == alone.userKey) player = &c;
    });
    queue.clear();
    const std::optional<int> standIn = player ? StandInFor(alone.userKey) : std::nullopt;
    const std::optional<int> matchUID =
        standIn ? matches.OpenAgainstAbsent(alone.userKey, *standIn) : std::nullopt;
    if (!matchUID) {
        if (player)
            server.Log(
                "a league match against an absent opponent could not be opened: the player has no club");
        return;
    }
    server.Log("a lone player paired with an absent opponent");
    Hand(*player, *matchUID);
}

std::optional<int> LeagueService::StandInFor(int userKey) {
    AccountStore& store = server.accounts();
    const std::optional<AccountStore::Club> own = store.FindClub(userKey);
    if (!own) return std::nullopt;
    auto mirror = [&own](int key) {
        AccountStore::Club club = *own;
        PacketRead body(club.gameData);
        Net::AccountMessages::GameData game = Net::AccountMessages::GameData::Read(body);
        game.accountID = key;
        game.teamName = kStandInName;
        PacketWriter w;
        if (game.Write(w)) club.gameData = w.Bytes();
        club.blocked = false;
        return club;
    };
    if (const std::optional<int> key = store.FindAccount(kStandInDevice)) {
        const bool copied = store.UpdateClub(*key, [&](AccountStore::Club& club) {
            club = mirror(*key);
            return true;
        });
        return copied ? key : std::nullopt;
    }
    return store.CreateAccount(kStandInDevice, kStandInName, mirror);
}
