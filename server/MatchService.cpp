#include "server/MatchService.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/EnumNames.h"
#include "match/fielding/PacketHandler.h"
#include "match/flow/GameData.h"
#include "match/situation/InningType.h"
#include "match/situation/MBaseType.h"
#include "net/AccountMessages.h"
#include "net/MatchMessages.h"
#include "net/MessageBody.h"
#include "net/NetworkConstants.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/LeagueRecordService.h"
#include "server/ServerConnection.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/StadiumTBL.h"

namespace {

using namespace Net::LeagueMessages;
using Net::AccountMessages::CardData;
using ClubData = Net::AccountMessages::GameData;

enum LoginResult : std::uint8_t { kLoggedIn = 0, kRefused = 1 };
// The good play's side when neither the away (0) nor the home side (1) earned it.
constexpr std::uint8_t kNoGoodPlay = 2;

using AX = PROTOCOL_TYPE_AX;
namespace Sim = Zelt::Mechanism;
namespace Msg = Net::MatchMessages;

// The body read as a whole message: nothing when it is short or longer than its fields.
template <typename Message>
std::optional<Message> ReadWhole(PacketRead& r) {
    try {
        Message m = Message::Read(r);
        if (r.Remaining() == 0) return m;
    } catch (const PacketReadError&) {
    }
    return std::nullopt;
}

// The skills a notice carries, whole and in range, go to `features`.
bool TakeFeatures(const Msg::FeatureList& list, std::vector<PlayerFeature>& features) {
    if (!list.valid()) return false;
    features = list.features;
    return true;
}

// The body reads as the receiving client reads it, to its last byte; the skills it carries go to
// `features`.
bool BodyReads(AX type, PacketRead& r, std::vector<PlayerFeature>& features) {
    switch (type) {
        case AX::N_MATCH_PITCH_INFO: {
            const auto m = ReadWhole<Msg::PitchInfo>(r);
            return m && TakeFeatures(m->features, features);
        }
        case AX::N_MATCH_SWING: {
            const auto m = ReadWhole<Msg::Swing>(r);
            return m && TakeFeatures(m->features, features);
        }
        case AX::N_MATCH_HIT:
            return ReadWhole<Msg::Hit>(r).has_value();
        case AX::N_MATCH_THROWEND:
            return ReadWhole<Msg::ThrowEnd>(r).has_value();
        case AX::N_MATCH_ATTACKER_BASE_REACH: {
            // The receiver places the runner by the role and the run state, and credits the
            // batter-runner's hit from the third byte, his base.
            const auto e = Sim::PacketHandler::OnRunnerBaseReach(r);
            return e && r.Remaining() == 0 && e->currentBase <= Sim::MBaseType::BaseH;
        }
        case AX::N_MATCH_ATTACKER_CHANGE_TOBASE:
            return Sim::PacketHandler::OnRunnerChangeToBase(r).has_value() && r.Remaining() == 0;
        case AX::N_MATCH_DEFENDER_THROW: {
            if (!Sim::PacketHandler::OnDefenderThrow(r)) return false;
            const auto list = ReadWhole<Msg::FeatureList>(r);
            return list && TakeFeatures(*list, features);
        }
        case AX::N_MATCH_DEFENDER_RUN_TO_BASE:
            return Sim::PacketHandler::OnDefenderRunToBase(r).has_value() && r.Remaining() == 0;
        case AX::N_MATCH_DEFENDER_BASE_REACH:
        case AX::N_MATCH_DEFENDER_BASE_TAG: {
            // Runner roles 0 to 3, or 10 when the play judged nobody.
            const auto m = ReadWhole<Msg::RunnerJudge>(r);
            return m && (m->runnerRole <= 3 || m->runnerRole == 10) && m->errorFielder <= 9;
        }
        case AX::N_MATCH_TAG:
            return Sim::PacketHandler::OnDefenderTag(r).has_value() && r.Remaining() == 0;
        case AX::N_MATCH_PREPARE_SWING:
        case AX::N_MATCH_PREPARE_PITCH:
            return ReadWhole<Msg::Prepare>(r).has_value();
        case AX::N_MATCH_FORMATION_BEHAV:
            return Sim::PacketHandler::OnDefenderFormationBehav(r).has_value() && r.Remaining() == 0;
        case AX::N_MATCH_PLAYER_FEATURE: {
            const auto list = ReadWhole<Msg::FeatureList>(r);
            return list && TakeFeatures(*list, features);
        }
        default:
            return false;
    }
}

// E_MATCH_STATUS's body.
std::vector<std::uint8_t> StatusBody(MatchStatus status) {
    return Net::Body(Msg::Status{static_cast<std::uint8_t>(status)});
}

// The batting side decides its swing and the end of a pitch it lets go by; the fielding side
// every other notice.
bool DefenceNotice(AX type) {
    return type != AX::N_MATCH_SWING && type != AX::N_MATCH_THROWEND && type != AX::N_MATCH_PREPARE_SWING;
}

bool Alive(GameServer& server, int connectionId) {
    bool alive = false;
    server.ForEachConnection(SERVER_TYPE::ASERVER,
                             [&](ServerConnection& c) { alive |= c.id == connectionId; });
    return alive;
}

}  // namespace

MatchService::MatchService(GameServer& server, LeagueRecordService& records)
    : server(server), records(records) {
    // Read here, once, as the league service reads its tables. Without a park of the table the
    // clients have no field to place the fielders on.
    const bool loadStadiums = StadiumTBL::Inst().count() == 0 && StadiumTBL::Inst().Initialize();
    if (const StadiumData* park = StadiumTBL::GetFirstUsedData()) stadiumTID = park->TID;
    if (loadStadiums) StadiumTBL::Inst().Destroy();
    LoadMotions();
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnLogin(c, body); });
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_USER_STATUS),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnUserStatus(c, body); });
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_SYNC),
                  [this](ServerConnection& c, const Frame&, PacketRead& body) { OnSync(c, body); });
    server.Handle(SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE),
                  [this](ServerConnection& c, const Frame&, PacketRead&) { OnPlayerChange(c); });
    server.OnClose(SERVER_TYPE::ASERVER, [this](int id) { OnGone(id); });
    server.OnTurn([this](std::chrono::steady_clock::time_point now) { ForgetAbandoned(now); });
    for (PROTOCOL_TYPE_AX notice : kRelayedNotices) {
        const auto type = static_cast<std::uint16_t>(notice);
        server.Handle(
            SERVER_TYPE::ASERVER, type,
            [this, type](ServerConnection& c, const Frame&, PacketRead& body) { OnNotice(c, type, body); });
    }
}

template <typename Table>
void MatchService::LoadMotion() {
    Table& table = Table::Inst();
    if (table.count() > 0 || table.Initialize()) return;
    table.Destroy();
    if (missingTable_.empty()) missingTable_ = table.assetName();
}

void MatchService::LoadMotions() {
    // A defender's throw and tag name their motions, which these tables hold; the clients play
    // no motion outside them. Read once for the process, as a client's tables are.
    LoadMotion<DThrowMotionInfoTBL>();
    LoadMotion<DThrowCatchMotionInfoTBL>();
    LoadMotion<DTagCastMotionInfoTBL>();
}

std::optional<int> MatchService::Open(int awayKey, int homeKey) { return OpenEvent(awayKey, homeKey, {}); }

std::optional<int> MatchService::OpenAgainstAbsent(int awayKey, int absentKey) {
    const std::optional<int> id = Open(awayKey, absentKey);
    if (!id) return id;
    Side& home = matches.at(*id).sides[1];
    home.absent = true;
    home.status = MatchPlayerStatus::Disconnect;
    return id;
}

std::optional<int> MatchService::OpenEvent(int awayKey, int homeKey, EventRecorder recorder) {
    Match match;
    match.data.matchMode = static_cast<std::uint8_t>(recorder ? ::GameMode::Event : ::GameMode::Versus);
    match.data.matchStadiumID = stadiumTID;
    match.eventRecorder = std::move(recorder);
    if (!BuildTeam(awayKey, match.data.away) || !BuildTeam(homeKey, match.data.home)) return std::nullopt;
    match.sides[0].userKey = awayKey;
    match.sides[1].userKey = homeKey;
    int id = GameServer::NewGameToken();
    while (matches.contains(id)) id = GameServer::NewGameToken();
    match.record.emplace(match.data, innings);
    matches.emplace(id, std::move(match));
    // Until a player comes, nobody is connected to it either.
    abandoned.emplace(id, std::chrono::steady_clock::now());
    return id;
}

Net::LeagueMessages::MatchSvrInfo MatchService::HandOver(int matchUID, const std::string& host) const {
    auto found = matches.find(matchUID);
    const std::uint8_t mode = found != matches.end() ? found->second.data.matchMode : 0;
    return {matchUID, mode, host, server.matchPort()};
}

bool MatchService::Playing(int userKey) {
    for (auto& [id, match] : matches) {
        if (match.ended || match.eventRecorder) continue;
        if (std::none_of(match.sides.begin(), match.sides.end(),
                         [&](const Side& s) { return s.userKey == userKey; }))
            continue;
        Refresh(match);
        if (std::any_of(match.sides.begin(), match.sides.end(),
                        [](const Side& s) { return s.connection != 0; }))
            return true;
    }
    return false;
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
    team.leaguePoint = records.Points(userKey);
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
        connection.Send(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, Net::Body(Msg::LoginAnswer{kRefused}));
    };
    if (connection.userKey != 0) return refuse("the connection is logged in already");
    auto found = matches.find(login.matchUID);
    if (found == matches.end()) return refuse("no such match");
    Match& match = found->second;
    const std::optional<int> key = server.accounts().FindAccount(login.account.userID);
    auto side = std::find_if(match.sides.begin(), match.sides.end(),
                             [&](const Side& s) { return key && s.userKey == *key; });
    if (side == match.sides.end() || side->absent) return refuse("the account is not a player of the match");
    if (side->connection != 0 && Alive(server, side->connection))
        return refuse("the player is logged in to the match already");
    // The lobby login is what proves the account: a match login of an account without a live
    // lobby session is refused.
    std::optional<AccountStore::Session> session = server.accounts().FindSession(*key);
    if (!session) return refuse("the account has no lobby session");
    connection.userKey = *key;
    side->connection = connection.id;
    abandoned.erase(found->first);
    side->status = MatchPlayerStatus::Init;
    // A player back in a match under way joins at its next phase once he has loaded it; the other
    // does not wait for him.
    side->joining = match.started;
    side->loaded = false;
    side->reached = MatchStatus::Max;
    connection.Send(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, Net::Body(Msg::LoginAnswer{kLoggedIn}));
    Refresh(match);
    // The match starts once both are in; one who comes back to it is set up whoever else is in.
    const bool bothIn = std::all_of(match.sides.begin(), match.sides.end(),
                                    [](const Side& s) { return s.connection != 0 || s.absent; });
    if (bothIn || match.dataSent) {
        for (int s = 0; s < 2; ++s) {
            if (match.dataSent && &match.sides[s] != &*side) continue;
            MatchData data = match.data;
            // A player back in a match under way sets it up with the pitchers now on the mound.
            if (match.started) {
                data.away.listPlayer = match.record->players(0);
                data.home.listPlayer = match.record->players(1);
            }
            data.awayIsUser = s == 0;
            data.homeIsUser = s == 1;
            SendToSide(match, s, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_DATA), Net::Body(data));
        }
        match.dataSent = true;
    }
    SendStatuses(match);
}

void MatchService::OnUserStatus(ServerConnection& connection, PacketRead& body) {
    const std::optional<Msg::Status> read = ReadWhole<Msg::Status>(body);
    if (!read) return server.Log("N_USER_STATUS that does not read whole: dropped");
    const std::uint8_t status = read->status;
    auto [match, side] = FindSide(connection.id);
    if (!match) return server.Log("N_USER_STATUS from a connection in no match: dropped");
    if (status >= static_cast<std::uint8_t>(MatchPlayerStatus::Max))
        return server.Log("N_USER_STATUS with an unknown status: dropped");
    Side& player = match->sides[side];
    player.status = static_cast<MatchPlayerStatus>(status);
    // Only a match set up says it plays: one back from an interruption kept his and announces no
    // load, so he joins at the next phase as one who has loaded it afresh does.
    if (player.joining && player.status == MatchPlayerStatus::Play) player.loaded = true;
    Refresh(*match);
    SendStatuses(*match);
    JoinAlone(*match);
}

void MatchService::OnSync(ServerConnection& connection, PacketRead& body) {
    const std::optional<Msg::Status> read = ReadWhole<Msg::Status>(body);
    if (!read) return server.Log("N_MATCH_SYNC that does not read whole: dropped");
    const std::uint8_t value = read->status;
    auto [match, side] = FindSide(connection.id);
    if (!match) return server.Log("N_MATCH_SYNC from a connection in no match: dropped");
    if (value >= static_cast<std::uint8_t>(MatchStatus::Max))
        return server.Log("N_MATCH_SYNC with an unknown status: dropped");
    if (match->ended) return;
    Side& player = match->sides[side];
    player.reached = static_cast<MatchStatus>(value);
    Refresh(*match);
    if (player.reached == MatchStatus::Load && match->started) {
        // Back in a match under way: he joins it at its next phase, with the game as it stands then.
        player.joining = player.loaded = true;
        player.reached = MatchStatus::Max;
    }
    TryAdvance(*match);
    JoinAlone(*match);
}

void MatchService::TryAdvance(Match& match) {
    std::optional<MatchStatus> reached;
    for (const Side& s : match.sides) {
        if (s.connection == 0 || s.joining) continue;
        if (reached && s.reached != *reached) return;
        reached = s.reached;
    }
    if (reached && *reached != MatchStatus::Max) Advance(match, *reached);
}

void MatchService::JoinAlone(Match& match) {
    auto ready = [](const Side& s) { return s.joining && s.loaded && s.status == MatchPlayerStatus::Play; };
    auto playing = [](const Side& s) { return s.connection != 0 && !s.joining; };
    // A play left open takes two phases to close (its turn end, then the count): the joiner is in
    // by the second.
    for (int phase = 0; phase < 2; ++phase) {
        if (match.ended || !match.started || match.awaited == MatchStatus::Max) return;
        if (std::none_of(match.sides.begin(), match.sides.end(), ready) ||
            std::any_of(match.sides.begin(), match.sides.end(), playing))
            return;
        Advance(match, match.awaited);
    }
}

void MatchService::End(Match& match) {
    const MatchRecord& record = *match.record;
    // The good play goes to the winning side; a draw has none (the end screens then mark neither).
    const int goodPlay = record.awayScore() > record.homeScore()   ? 0
                         : record.homeScore() > record.awayScore() ? 1
                                                                   : -1;
    std::optional<int> index;
    if (match.eventRecorder)
        match.eventRecorder(
            {match.sides[0].userKey, match.sides[1].userKey, record.awayScore(), record.homeScore()});
    else
        index = records.RecordMatch({match.data.away, match.data.home, record.awayScore(), record.homeScore(),
                                     goodPlay >= 0 ? match.sides[goodPlay].userKey : 0});
    for (int side = 0; side < 2; ++side) {
        const int own = side == 0 ? record.awayScore() : record.homeScore();
        const int other = side == 0 ? record.homeScore() : record.awayScore();
        if (onStats) onStats(match.sides[side].userKey, record.stats(side), own > other && other == 0);
        const std::optional<LeagueRecordService::Outcome> e =
            index ? records.OutcomeOf(*index, match.sides[side].userKey) : std::nullopt;
        const std::uint8_t byScore = own > other ? 0 : own < other ? 1 : 2;
        Msg::MatchEnd end;
        end.matchResult = e                     ? e->result
                          : match.eventRecorder ? byScore
                                                : LeagueRecordService::Outcome{}.result;
        end.goodPlayTeam = goodPlay >= 0 ? static_cast<std::uint8_t>(goodPlay) : kNoGoodPlay;
        end.awayScore = record.awayScore();
        end.homeScore = record.homeScore();
        if (e) {
            end.matchRewardGold = e->gold - e->goodPlayGold;
            end.goodplayRewardGold = e->goodPlayGold;
            end.matchPoint = e->points;
            end.maxGold = e->goldLimit;
            end.furtherGold = e->earlierGold;
            end.expireSeconds = e->limitSeconds;
        }
        // No extra rewards: the empty list always fits.
        SendToSide(match, side, static_cast<std::uint16_t>(AX::E_MATCH_END), Net::Body(end));
    }
    // The result is there before the end screens that show it; a player still joining sees the
    // end too.
    for (int side = 0; side < 2; ++side)
        SendToSide(match, side, static_cast<std::uint16_t>(AX::E_MATCH_STATUS), StatusBody(MatchStatus::End));
    match.ended = true;
}

void MatchService::SendToBoth(Match& match, std::uint16_t type, const std::vector<std::uint8_t>& body,
                              bool joinable) {
    if (std::optional<MatchStatus> asked = Awaited(static_cast<AX>(type), body)) match.awaited = *asked;
    bool joined = false;
    for (int s = 0; s < 2; ++s) {
        Side& side = match.sides[s];
        side.reached = MatchStatus::Max;
        // Only once he plays: were his status to come mid-pitch, both would change hands in it.
        const bool ready = side.loaded && side.status == MatchPlayerStatus::Play;
        if (!side.joining || !joinable || !ready) continue;
        SendToSide(match, s, static_cast<std::uint16_t>(AX::E_MATCH_INFO), match.record->MatchInfo());
        side.joining = side.loaded = false;
        joined = true;
    }
    // The other hands the joiner's side back before this phase starts.
    if (joined) SendStatuses(match);
    for (int s = 0; s < 2; ++s)
        if (!match.sides[s].joining) SendToSide(match, s, type, body);
}

void MatchService::Advance(Match& match, MatchStatus reached) {
    auto status = [&](MatchStatus next) {
        SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_STATUS), StatusBody(next));
    };
    MatchRecord& record = *match.record;
    auto pitch = [&] {
        match.playOpen = true;
        SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_PREPARE2THROW), record.Prepare2Throw());
    };
    auto batter = [&] {
        match.started = true;
        SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_BATTER_ADMISSION), record.BatterAdmission());
    };
    switch (reached) {
        case MatchStatus::Load:
            return status(MatchStatus::Intro);
        case MatchStatus::Intro:
            return status(MatchStatus::PitcherAdmission);
        case MatchStatus::PitcherAdmission:
            return batter();
        case MatchStatus::ChangeInning:
            record.ChangeInning();
            return batter();
        case MatchStatus::BatterAdmission:
            if (MakeChange(match)) return;
            return pitch();
        case MatchStatus::PlayerChange:
            return pitch();
        case MatchStatus::TurnEnd:
            break;
        default:
            return;
    }
    if (match.playOpen) {
        match.playOpen = false;
        match.next = record.EndPitch();
        // A player joins after the play, with its outcome in the game state.
        return SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_STATUS),
                          StatusBody(MatchStatus::TurnEnd), false);
    }
    SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_BALL_COUNT), record.BallCount());
    SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_RUNNER_INFO), record.RunnerInfo());
    switch (match.next) {
        case MatchRecord::Next::Pitch:
            if (MakeChange(match)) return;
            return pitch();
        case MatchRecord::Next::Batter:
            return batter();
        case MatchRecord::Next::ChangeInning:
            // The old defence's fielders still move as they leave the field: the half is turned
            // over once both players have changed sides.
            return SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_INNING_CHANGE),
                              record.InningChange());
        case MatchRecord::Next::End:
            return End(match);
    }
}

int MatchService::DecidingSide(const Match& match, bool defence) const {
    const int own = match.record->half() == InningType::Bottom ? (defence ? 0 : 1) : (defence ? 1 : 0);
    const Side& side = match.sides[static_cast<std::size_t>(own)];
    return side.connection != 0 && !side.joining ? own : 1 - own;
}

bool MatchService::NoticeReads(std::uint16_t type, PacketRead& body, std::vector<PlayerFeature>& features) {
    try {
        return BodyReads(static_cast<AX>(type), body, features);
    } catch (const PacketReadError&) {
        return false;
    }
}

std::optional<MatchStatus> MatchService::Awaited(AX type, const std::vector<std::uint8_t>& body) {
    switch (type) {
        case AX::E_MATCH_STATUS: {
            PacketRead r(body);
            const auto status = static_cast<MatchStatus>(Msg::Status::Read(r).status);
            if (status == MatchStatus::Intro || status == MatchStatus::PitcherAdmission ||
                status == MatchStatus::TurnEnd)
                return status;
            return MatchStatus::Max;
        }
        case AX::E_MATCH_BATTER_ADMISSION:
            return MatchStatus::BatterAdmission;
        case AX::E_MATCH_PREPARE2THROW:
            return MatchStatus::TurnEnd;
        case AX::E_MATCH_INNING_CHANGE:
            return MatchStatus::ChangeInning;
        case AX::E_MATCH_PLAYER_CHANGE:
            return MatchStatus::PlayerChange;
        default:
            return std::nullopt;
    }
}

void MatchService::Record(MatchRecord& record, std::uint16_t type, const std::vector<std::uint8_t>& body) {
    // Each body has been checked whole before.
    PacketRead r(body);
    switch (static_cast<AX>(type)) {
        case AX::N_MATCH_PITCH_INFO:
            return record.OnPitch();
        case AX::N_MATCH_SWING:
            return record.OnResult(static_cast<HitResult>(Msg::Swing::Read(r).hitResult));
        case AX::N_MATCH_HIT:
            return record.OnResult(static_cast<HitResult>(Msg::Hit::Read(r).hitResult));
        case AX::N_MATCH_THROWEND:
            return record.OnResult(static_cast<HitResult>(Msg::ThrowEnd::Read(r).hitResult));
        case AX::N_MATCH_ATTACKER_BASE_REACH: {
            const Msg::RunnerBaseReach reach = Msg::RunnerBaseReach::Read(r);
            return record.OnBaseReach(reach.attackerRole, static_cast<Sim::runDirection>(reach.runState));
        }
        case AX::N_MATCH_DEFENDER_BASE_REACH:
        case AX::N_MATCH_DEFENDER_BASE_TAG: {
            const Msg::RunnerJudge judge = Msg::RunnerJudge::Read(r);
            if (judge.out) record.OnRunnerOut(judge.runnerRole, judge.forced);
            return;
        }
        default:
            return;
    }
}

void MatchService::OnNotice(ServerConnection& connection, std::uint16_t type, PacketRead& body) {
    const AX notice = static_cast<AX>(type);
    auto [match, side] = FindSide(connection.id);
    if (!match)
        return server.Log(fmt::format("{0} from a connection in no match: dropped", EnumToString(notice)));
    const std::vector<std::uint8_t> bytes = body.ReadBytes(static_cast<int>(body.Remaining()));
    PacketRead check(bytes);
    std::vector<PlayerFeature> features;
    if (!NoticeReads(type, check, features))
        return server.Log(fmt::format("{0} that does not read as a notice: dropped", EnumToString(notice)));
    // The last play's fielders still move as the match ends: there is nothing left to relay.
    if (match->ended) return;
    // The other would take it for his own side's decision, or replay a play nobody made.
    if (!match->record || side != DecidingSide(*match, DefenceNotice(notice)))
        return server.Log(
            fmt::format("{0} from the side that does not decide it: dropped", EnumToString(notice)));
    // A player still joining is not in this play: he gets its outcome with the game state.
    if (!match->sides[static_cast<std::size_t>(1 - side)].joining)
        SendToSide(*match, 1 - side, static_cast<std::uint16_t>(type + 1), bytes);
    Record(*match->record, type, bytes);
    match->record->OnFeatures(features);
}

void MatchService::OnPlayerChange(ServerConnection& connection) {
    auto [match, side] = FindSide(connection.id);
    if (!match) return server.Log("N_MATCH_PLAYER_CHANGE from a connection in no match: dropped");
    if (match->ended || !match->record) return;
    match->sides[side].changeAsked = true;
}

bool MatchService::MakeChange(Match& match) {
    // Only the fielding side changes its pitcher.
    Side& asker = match.sides[match.record->half() == InningType::Bottom ? 0 : 1];
    if (!asker.changeAsked) return false;
    asker.changeAsked = false;
    const std::vector<std::uint8_t> change = match.record->ChangePitcher();
    if (change.empty()) {
        server.Log("N_MATCH_PLAYER_CHANGE: no relief pitcher is left: nothing changed");
        return false;
    }
    SendToBoth(match, static_cast<std::uint16_t>(AX::E_MATCH_PLAYER_CHANGE), change);
    return true;
}

void MatchService::OnGone(int connectionId) {
    auto [match, side] = FindSide(connectionId);
    if (!match) return;
    match->sides[side].connection = 0;
    match->sides[side].status = MatchPlayerStatus::Disconnect;
    SendStatuses(*match);
    // The player who stays may be waiting for the one who went.
    if (!match->ended) TryAdvance(*match);
    if (std::any_of(match->sides.begin(), match->sides.end(),
                    [](const Side& s) { return s.connection != 0; }))
        return;
    auto entry =
        std::find_if(matches.begin(), matches.end(), [&](const auto& e) { return &e.second == match; });
    // A match over and recorded is done with; one not ended waits for a player to come back.
    if (match->ended) {
        abandoned.erase(entry->first);
        matches.erase(entry);
    } else {
        abandoned.emplace(entry->first, std::chrono::steady_clock::now());
    }
}

void MatchService::ForgetAbandoned(std::chrono::steady_clock::time_point now) {
    for (auto entry = abandoned.begin(); entry != abandoned.end();) {
        if (now - entry->second < abandonTimeout) {
            ++entry;
            continue;
        }
        matches.erase(entry->first);
        server.Trace(fmt::format("a match nobody was connected to for {0} s forgotten",
                                 std::chrono::duration<double>(abandonTimeout).count()));
        entry = abandoned.erase(entry);
    }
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
    // A player who has not joined yet waits: the other plays his side until he has.
    auto status = [](const Side& side) {
        const bool waits = side.joining && side.status == MatchPlayerStatus::Play;
        return static_cast<std::uint8_t>(waits ? MatchPlayerStatus::Wait : side.status);
    };
    const std::vector<std::uint8_t> body =
        Net::Body(Msg::UserStatus{status(match.sides[0]), status(match.sides[1])});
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
