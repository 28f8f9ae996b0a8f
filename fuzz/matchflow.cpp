// A running net-play match fed what a broken or hostile match server and peer send it. Each input
// starts a match between the first two built-in clubs (this client's side picked by the first
// byte, the computer deciding it through the real play module), then plays a script of steps:
//   0 <which> <size:2> <body>  an event of the server as it stands (statuses, admissions, counts,
//                              the game state, inning and pitching changes, the clock, the end, and
//                              the other's play events);
//   1 <which> <size:2> <body>  a notice of the other player: through the match server's check of
//                              it and into its record, then to this client as the server relays it;
//   2 <which>                  a body the match server writes from its record (an admission, the
//                              pitch's end with the count and runners, an inning change, the whole
//                              game state, a pitching change);
//   3 <frames>                 frames of the match.
// Nothing may crash, hang or trip a sanitizer, whatever the order, the state and the bodies.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "fuzz/Harness.h"
#include "match/characters/FieldType.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/NetPlayModule.h"
#include "net/LeagueMessages.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "server/MatchRecord.h"
#include "server/MatchService.h"
#include "tables/BasicsTeamTBL.h"

namespace {

using AX = PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;

// The server's events the match reads; the destroy and the interrupt end the match or reconnect,
// and carry no body.
constexpr AX kEvents[] = {
    AX::A_ACCOUNT_LOGIN,
    AX::E_MATCH_DATA,
    AX::E_MATCH_INFO,
    AX::E_USER_STATUS,
    AX::E_MATCH_STATUS,
    AX::E_MATCH_BATTER_ADMISSION,
    AX::E_MATCH_RUNNER_INFO,
    AX::E_MATCH_BALL_COUNT,
    AX::E_MATCH_PREPARE2THROW,
    AX::E_MATCH_PITCH_INFO,
    AX::E_MATCH_SWING,
    AX::E_MATCH_HIT,
    AX::E_MATCH_THROWEND,
    AX::E_MATCH_ATTACKER_BASE_REACH,
    AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
    AX::E_MATCH_DEFENDER_THROW,
    AX::E_MATCH_DEFENDER_RUN_TO_BASE,
    AX::E_MATCH_DEFENDER_BASE_REACH,
    AX::E_MATCH_DEFENDER_BASE_TAG,
    AX::E_MATCH_TAG,
    AX::E_MATCH_PREPARE_SWING,
    AX::E_MATCH_PREPARE_PITCH,
    AX::E_MATCH_PLAYER_CHANGE,
    AX::E_MATCH_INNING_CHANGE,
    AX::E_MATCH_FORMATION_BEHAV,
    AX::E_MATCH_PLAYER_FEATURE,
    AX::E_MATCH_REMOVE_FEATURE,
    AX::E_MATCH_TIME,
    AX::E_MATCH_END,
};

// A whole match is far longer; an input plays a few seconds of it at most.
constexpr int kMaxFrames = 50 * 30;

// The script's bytes, read from the front; past the end every read is 0.
class Script {
  public:
    explicit Script(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    bool done() const { return at >= bytes.size(); }
    std::uint8_t Byte() { return done() ? 0 : bytes[at++]; }
    Bytes Body() {
        const std::size_t low = Byte();
        const std::size_t size = low | (std::size_t{Byte()} << 8);
        const std::size_t take = std::min(size, bytes.size() - std::min(at, bytes.size()));
        Bytes body(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        return body;
    }

  private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Both clubs as the match server sends them, from the same rows the client's teams are built of.
Net::LeagueMessages::MatchData Teams(int away, int home) {
    Net::LeagueMessages::MatchData data;
    for (auto [team, club] : {std::pair{&data.away, away}, std::pair{&data.home, home}})
        if (const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(club))
            for (const BasicsTeamData& row : *rows)
                team->AddPlayer(row.playerTID, 1, static_cast<int>(row.position), row.lineupIndex);
    return data;
}

struct Flow {
    Match::HeadlessMatch& match;
    MatchRecord record;
    int frames = 0;

    GameManager* gm() const { return match.gameMgr(); }
    void Receive(std::uint16_t type, const Bytes& body) {
        if (!gm() || !gm()->matchProtocol) return;
        PacketRead reader(body);
        gm()->matchProtocol->OnRecvMessageAX(type, reader);
    }
    void Event(Script& script) {
        const AX type = kEvents[script.Byte() % std::size(kEvents)];
        Receive(static_cast<std::uint16_t>(type), script.Body());
    }
    void Notice(Script& script) {
        const auto type = static_cast<std::uint16_t>(
            MatchService::kRelayedNotices[script.Byte() % MatchService::kRelayedNotices.size()]);
        const Bytes body = script.Body();
        PacketRead check(body);
        std::vector<PlayerFeature> features;
        if (!MatchService::NoticeReads(type, check, features)) return;
        MatchService::Record(record, type, body);
        record.OnFeatures(features);
        Receive(static_cast<std::uint16_t>(type + 1), body);
    }
    void ServerBody(Script& script) {
        auto send = [&](AX type, const Bytes& body) { Receive(static_cast<std::uint16_t>(type), body); };
        switch (script.Byte() % 6) {
            case 0:
                return send(AX::E_MATCH_BATTER_ADMISSION, record.BatterAdmission());
            case 1:
                record.OnPitch();
                return send(AX::E_MATCH_PREPARE2THROW, record.Prepare2Throw());
            case 2:
                record.EndPitch();
                send(AX::E_MATCH_BALL_COUNT, record.BallCount());
                return send(AX::E_MATCH_RUNNER_INFO, record.RunnerInfo());
            case 3:
                record.ChangeInning();
                return send(AX::E_MATCH_INNING_CHANGE, record.InningChange());
            case 4:
                return send(AX::E_MATCH_INFO, record.MatchInfo());
            default:
                if (const Bytes change = record.ChangePitcher(); !change.empty())
                    send(AX::E_MATCH_PLAYER_CHANGE, change);
                return;
        }
    }
    bool Frames(Script& script) {
        for (int n = 1 + script.Byte() % 50; n > 0 && frames < kMaxFrames; --n, ++frames)
            if (!match.Step()) return false;
        return true;
    }
};

std::array<int, 2> Clubs() {
    std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    return {clubs.at(0), clubs.at(1)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::array<int, 2> clubs = [] {
        fuzz::Setup();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        AppTables::Initialize();
        return Clubs();
    }();
    // Kept for the process: its park is loaded once.
    static Match::HeadlessMatch& match = *new Match::HeadlessMatch;
    if (size == 0) return 0;
    Script script(std::span<const uint8_t>(data, size));
    const bool homeIsMine = (script.Byte() & 1) != 0;
    auto setup = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    setup->Initialize();
    setup->teamMgr.AddTeam(
        TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", !homeIsMine));
    setup->teamMgr.AddTeam(
        TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", homeIsMine));
    setup->SetModuleType(PlayModuleType::NetPlay);
    GameModule::Register(PlayModuleType::NetPlay,
                         [] { return std::make_unique<Match::NetPlayModule>(true); });
    NetworkManager::Inst().ResetSendQ();
    if (!match.Start(setup, 1)) std::abort();
    Flow flow{match, MatchRecord(Teams(clubs[0], clubs[1]))};
    bool running = true;
    while (running && !script.done()) {
        switch (script.Byte() % 4) {
            case 0:
                flow.Event(script);
                break;
            case 1:
                flow.Notice(script);
                break;
            case 2:
                flow.ServerBody(script);
                break;
            default:
                running = flow.Frames(script);
                break;
        }
    }
    match.Stop();
    NetworkManager::Inst().ResetSendQ();
    return 0;
}
