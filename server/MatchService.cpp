#include "server/MatchService.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/EnumNames.h"
#include "match/core/GameData.h"
#include "match/core/MatchProtocol.h"
#include "match/sim/core/PacketHandler.h"
#include "net/AccountMessages.h"
#include "net/NetworkConstants.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/ServerConnection.h"

namespace {

using namespace Net::LeagueMessages;
using Net::AccountMessages::CardData;
using ClubData = Net::AccountMessages::GameData;

enum LoginResult : std::uint8_t { kLoggedIn = 0, kRefused = 1 };

using AX = PROTOCOL_TYPE_AX;
namespace Sim = Zelt::Mechanism;

constexpr AX kNotices[] = {AX::N_MATCH_PITCH_INFO,
                           AX::N_MATCH_SWING,
                           AX::N_MATCH_HIT,
                           AX::N_MATCH_THROWEND,
                           AX::N_MATCH_ATTACKER_BASE_REACH,
                           AX::N_MATCH_ATTACKER_CHANGE_TOBASE,
                           AX::N_MATCH_DEFENDER_THROW,
                           AX::N_MATCH_DEFENDER_RUN_TO_BASE,
                           AX::N_MATCH_DEFENDER_BASE_REACH,
                           AX::N_MATCH_DEFENDER_BASE_TAG,
                           AX::N_MATCH_TAG,
                           AX::N_MATCH_PREPARE_SWING,
                           AX::N_MATCH_PREPARE_PITCH,
                           AX::N_MATCH_FORMATION_BEHAV,
                           AX::N_MATCH_PLAYER_FEATURE};

// Skips n bytes; false when the body is shorter.
bool Skip(PacketRead& r, std::size_t n) {
    if (r.Remaining() < n) return false;
    r.ReadBytes(static_cast<int>(n));
    return true;
}

// The body reads as the receiving client reads it, to its last byte.
bool BodyReads(AX type, PacketRead& r) {
    using Match::MatchProtocol;
    bool ok = false;
    switch (type) {
        case AX::N_MATCH_PITCH_INFO:
            ok = Skip(r, 37) && MatchProtocol::OnRead_FEATURE(r);
            break;
        case AX::N_MATCH_SWING:
            ok = Skip(r, 42) && MatchProtocol::OnRead_FEATURE(r);
            break;
        case AX::N_MATCH_HIT:
            ok = Skip(r, 45);
            break;
        case AX::N_MATCH_THROWEND:
            ok = Skip(r, 22);
            break;
        case AX::N_MATCH_ATTACKER_BASE_REACH:
            ok = Sim::PacketHandler::OnRunnerBaseReach(r).has_value();
            break;
        case AX::N_MATCH_ATTACKER_CHANGE_TOBASE:
            ok = Sim::PacketHandler::OnRunnerChangeToBase(r).has_value();
            break;
        case AX::N_MATCH_DEFENDER_THROW:
            ok = Sim::PacketHandler::OnDefenderThrow(r).has_value() && MatchProtocol::OnRead_FEATURE(r);
            break;
        case AX::N_MATCH_DEFENDER_RUN_TO_BASE:
            ok = Sim::PacketHandler::OnDefenderRunToBase(r).has_value();
            break;
        case AX::N_MATCH_DEFENDER_BASE_REACH:
        case AX::N_MATCH_DEFENDER_BASE_TAG:
            ok = r.Remaining() == 3 && r.ReadByte() <= 3 && r.ReadByte() <= 9;
            if (ok) r.ReadByte();
            break;
        case AX::N_MATCH_TAG:
            ok = Sim::PacketHandler::OnDefenderTag(r).has_value();
            break;
        case AX::N_MATCH_PREPARE_SWING:
        case AX::N_MATCH_PREPARE_PITCH:
            ok = Skip(r, 1);
            break;
        case AX::N_MATCH_FORMATION_BEHAV:
            ok = Sim::PacketHandler::OnDefenderFormationBehav(r).has_value();
            break;
        case AX::N_MATCH_PLAYER_FEATURE:
            ok = MatchProtocol::OnRead_FEATURE(r);
            break;
        default:
            break;
    }
    return ok && r.Remaining() == 0;
}

bool Alive(GameServer& server, int connectionId) {
    bool alive = false;
    server.ForEachConnection(SERVER_TYPE::ASERVER,
                             [&](ServerConnection& c) { alive |= c.id == connectionId; });
    return alive;
}

}  // namespace

MatchService::MatchService(GameServer& server) : server(server) {
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnLogin(c, body); });
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_USER_STATUS),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnUserStatus(c, body); });
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_SYNC),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnSync(c, body); });
    server.OnClose(SERVER_TYPE::ASERVER, [this](int id) { OnGone(id); });
    for (PROTOCOL_TYPE_AX notice : kNotices) {
        const auto type = static_cast<std::uint16_t>(notice);
        server.Handle(
            SERVER_TYPE::ASERVER, type,
            [this, type](ServerConnection& c, const Frame&, PacketRead& body) { OnNotice(c, type, body); });
    }
}

std::optional<int> MatchService::Open(int awayKey, int homeKey) {
    Match match;
    match.data.matchMode = static_cast<std::uint8_t>(::GameMode::Versus);
    if (!BuildTeam(awayKey, match.data.away) || !BuildTeam(homeKey, match.data.home)) return std::nullopt;
    match.sides[0].userKey = awayKey;
    match.sides[1].userKey = homeKey;
    int id = GameServer::NewGameToken();
    while (matches.contains(id)) id = GameServer::NewGameToken();
    matches.emplace(id, std::move(match));
    return id;
}

MatchPlayerStatus MatchService::Status(int matchUID, int userKey) {
    MatchPlayerStatus status = MatchPlayerStatus::Max;
    server.Call([&] {
        auto found = matches.find(matchUID);
        if (found == matches.end()) return;
        Refresh(found->second);
        for (const Side& side : found->second.sides)
            if (side.userKey == userKey) status = side.status;
    });
    return status;
}

bool MatchService::BuildTeam(int userKey, MatchTeam& team) {
    std::optional<AccountStore::Club> club = server.accounts().FindClub(userKey);
    if (!club) return false;
    PacketRead gameBody(club->gameData), cardBody(club->cardData);
    const ClubData game = ClubData::Read(gameBody);
    const CardData cards = CardData::Read(cardBody);
    team.userKey = userKey;
    team.userName = game.teamName;
    team.country = game.nation;
    team.userExp = game.exp;
    std::copy_n(game.emblems.begin(), std::min(game.emblems.size(), team.emblem.size()), team.emblem.begin());
    team.Clear();
    for (const CardData::LineupSlot& slot : cards.lineups) {
        if (slot.rosterNo != game.rosterNo || slot.playerID < 1) continue;
        auto card = std::find_if(cards.cards.begin(), cards.cards.end(),
                                 [&](const CardData::OwnedCard& c) { return c.playerID == slot.playerID; });
        const int level = card != cards.cards.end() ? card->level : 1;
        const int costume = card != cards.cards.end() ? card->costume : 0;
        team.AddPlayer(slot.playerID, level, slot.position, slot.index, costume);
    }
    return true;
}

void MatchService::OnLogin(ServerConnection& connection, PacketRead& body) {
    const MatchLogin login = MatchLogin::Read(body);
    auto refuse = [&](const char* why) {
        server.Log(std::string("match login refused: ") + why);
        connection.Send(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, std::vector<std::uint8_t>{kRefused});
    };
    if (connection.userKey != 0) return refuse("the connection is logged in already");
    auto found = matches.find(login.matchUID);
    if (found == matches.end()) return refuse("no such match");
    Match& match = found->second;
    const std::optional<int> key = server.accounts().FindAccount(login.account.userID);
    auto side = std::find_if(match.sides.begin(), match.sides.end(),
                             [&](const Side& s) { return key && s.userKey == *key; });
    if (side == match.sides.end()) return refuse("the account is not a player of the match");
    if (side->connection != 0 && Alive(server, side->connection))
        return refuse("the player is logged in to the match already");
    // The lobby login is what proves the account: a match login of an account without a live
    // lobby session is refused.
    std::optional<AccountStore::Session> session = server.accounts().FindSession(*key);
    if (!session) return refuse("the account has no lobby session");
    connection.userKey = *key;
    side->connection = connection.id;
    side->status = MatchPlayerStatus::Init;
    connection.Send(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, std::vector<std::uint8_t>{kLoggedIn});
    Refresh(match);
    const bool bothIn =
        std::all_of(match.sides.begin(), match.sides.end(), [](const Side& s) { return s.connection != 0; });
    if (bothIn) {
        for (int s = 0; s < 2; ++s) {
            if (match.dataSent && &match.sides[s] != &*side) continue;
            MatchData data = match.data;
            data.awayIsUser = s == 0;
            data.homeIsUser = s == 1;
            PacketWriter w;
            data.Write(w);
            SendToSide(match, s, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_DATA), w.Bytes());
        }
        match.dataSent = true;
    }
    SendStatuses(match);
}

void MatchService::OnUserStatus(ServerConnection& connection, PacketRead& body) {
    const std::uint8_t status = body.ReadByte();
    auto [match, side] = FindSide(connection.id);
    if (!match) return server.Log("N_USER_STATUS from a connection in no match: dropped");
    if (status >= static_cast<std::uint8_t>(MatchPlayerStatus::Max))
        return server.Log("N_USER_STATUS with an unknown status: dropped");
    match->sides[side].status = static_cast<MatchPlayerStatus>(status);
    Refresh(*match);
    SendStatuses(*match);
}

void MatchService::OnSync(ServerConnection& connection, PacketRead& body) {
    const std::uint8_t value = body.ReadByte();
    auto [match, side] = FindSide(connection.id);
    if (!match) return server.Log("N_MATCH_SYNC from a connection in no match: dropped");
    if (value >= static_cast<std::uint8_t>(MatchStatus::Max))
        return server.Log("N_MATCH_SYNC with an unknown status: dropped");
    match->sides[side].reached = static_cast<MatchStatus>(value);
    Refresh(*match);
    auto allReached = [&](MatchStatus phase) {
        bool anyone = false;
        for (const Side& s : match->sides) {
            if (s.connection == 0) continue;
            if (s.reached != phase) return false;
            anyone = true;
        }
        return anyone;
    };
    MatchStatus next = MatchStatus::Max;
    if (allReached(MatchStatus::Load))
        next = MatchStatus::Intro;
    else if (allReached(MatchStatus::Intro))
        next = MatchStatus::PitcherAdmission;
    if (next == MatchStatus::Max) return;
    for (Side& s : match->sides)
        if (s.connection != 0) s.reached = MatchStatus::Max;
    const std::vector<std::uint8_t> status{static_cast<std::uint8_t>(next)};
    for (int s = 0; s < 2; ++s)
        SendToSide(*match, s, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_STATUS), status);
}

void MatchService::OnNotice(ServerConnection& connection, std::uint16_t type, PacketRead& body) {
    const AX notice = static_cast<AX>(type);
    auto [match, side] = FindSide(connection.id);
    if (!match)
        return server.Log(fmt::format("{0} from a connection in no match: dropped", EnumToString(notice)));
    const std::vector<std::uint8_t> bytes = body.ReadBytes(static_cast<int>(body.Remaining()));
    PacketRead check(bytes);
    bool reads = false;
    try {
        reads = BodyReads(notice, check);
    } catch (const PacketReadError&) {
    }
    if (!reads)
        return server.Log(fmt::format("{0} that does not read as a notice: dropped", EnumToString(notice)));
    SendToSide(*match, 1 - side, static_cast<std::uint16_t>(type + 1), bytes);
}

void MatchService::OnGone(int connectionId) {
    auto [match, side] = FindSide(connectionId);
    if (!match) return;
    match->sides[side].connection = 0;
    match->sides[side].status = MatchPlayerStatus::Disconnect;
    SendStatuses(*match);
}

bool MatchService::Refresh(Match& match) {
    bool changed = false;
    for (Side& side : match.sides) {
        if (side.connection == 0 || Alive(server, side.connection)) continue;
        side.connection = 0;
        side.status = MatchPlayerStatus::Disconnect;
        changed = true;
    }
    return changed;
}

void MatchService::SendStatuses(const Match& match) {
    const std::vector<std::uint8_t> body{static_cast<std::uint8_t>(match.sides[0].status),
                                         static_cast<std::uint8_t>(match.sides[1].status)};
    for (int s = 0; s < 2; ++s)
        SendToSide(match, s, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_USER_STATUS), body);
}

void MatchService::SendToSide(const Match& match, int side, std::uint16_t type,
                              const std::vector<std::uint8_t>& body) {
    const int id = match.sides[side].connection;
    if (id == 0) return;
    server.ForEachConnection(SERVER_TYPE::ASERVER, [&](ServerConnection& c) {
        if (c.id == id) c.Send(type, PACKET_ENCRYPT_TYPE::pET_NONE, body);
    });
}

std::pair<MatchService::Match*, int> MatchService::FindSide(int connectionId) {
    for (auto& [id, match] : matches)
        for (int s = 0; s < 2; ++s)
            if (match.sides[s].connection == connectionId) return {&match, s};
    return {nullptr, 0};
}
