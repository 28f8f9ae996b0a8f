#include "server/LeagueService.h"

#include <algorithm>

#include "match/core/GameData.h"
#include "net/LeagueMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "server/GameServer.h"
#include "server/MatchService.h"
#include "server/ServerConnection.h"

namespace {

enum EnterResult : std::uint8_t { kQueued = 0, kNotLoggedIn = 1, kQueuedAlready = 2 };

}  // namespace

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
        w.Serialize(static_cast<std::int32_t>(result == kQueued ? kSearchSeconds : 0));
        connection.Send(PROTOCOL_TYPE::A_LEAGUE_Q_ENTER, w.Bytes());
    };
    if (connection.userKey == 0) return reply(kNotLoggedIn);
    if (std::any_of(queue.begin(), queue.end(),
                    [&](const Waiting& w) { return w.userKey == connection.userKey; }))
        return reply(kQueuedAlready);
    queue.push_back({connection.id, connection.userKey});
    reply(kQueued);
    Pair();
}

void LeagueService::OnExit(ServerConnection& connection) {
    auto own = std::find_if(queue.begin(), queue.end(),
                            [&](const Waiting& w) { return w.connection == connection.id; });
    const bool queued = own != queue.end();
    if (queued) queue.erase(own);
    connection.Send(PROTOCOL_TYPE::A_LEAGUE_Q_EXIT,
                    std::vector<std::uint8_t>{queued ? std::uint8_t{0} : std::uint8_t{1}});
}

void LeagueService::Pair() {
    std::vector<ServerConnection*> live;
    server.ForEachConnection(SERVER_TYPE::GSERVER, [&](ServerConnection& c) { live.push_back(&c); });
    auto find = [&](const Waiting& w) -> ServerConnection* {
        for (ServerConnection* c : live)
            if (c->id == w.connection && c->userKey == w.userKey) return c;
        return nullptr;
    };
    std::erase_if(queue, [&](const Waiting& w) { return find(w) == nullptr; });
    while (queue.size() >= 2) {
        ServerConnection* away = find(queue[0]);
        ServerConnection* home = find(queue[1]);
        const std::optional<int> matchUID = matches.Open(queue[0].userKey, queue[1].userKey);
        queue.erase(queue.begin(), queue.begin() + 2);
        if (!matchUID) {
            server.Log("a league match could not be opened: an account has no club");
            continue;
        }
        Net::LeagueMessages::MatchSvrInfo info{*matchUID, static_cast<std::uint8_t>(::GameMode::Versus), host,
                                               server.matchPort()};
        PacketWriter w;
        info.Write(w);
        away->Send(PROTOCOL_TYPE::E_MATCH_SERVER, w.Bytes());
        home->Send(PROTOCOL_TYPE::E_MATCH_SERVER, w.Bytes());
    }
}
