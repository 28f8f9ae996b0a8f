#include "app/ServerMatch.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/net/TlsStream.h"
#include "foundation/EnumNames.h"
#include "foundation/NumberText.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/NetPlayModule.h"
#include "match/situation/PlayModuleType.h"
#include "net/GProtocol.h"
#include "net/INetworkAction.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "platform/AuthKit.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/login/LoginSceneProtocol.h"

namespace {

// The answer of a lobby login that knows no account of the id.
constexpr int kNoAccount = 4;
// The nation of a new guest's club.
constexpr int kGuestNation = 1;
constexpr double kConnectSeconds = 30;
// The lobby may take a while to find another player.
constexpr double kSearchSeconds = 600;

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

class ServerMatch::Answers : public INetworkAction {
  public:
    void OnReStart() override { Lost("the match connection was lost"); }
    void OnBreakGamePlay() override {}
    void OnConnectFail(SERVER_TYPE server) override {
        Lost(fmt::format("the connect to the {0} failed", EnumToString(server)));
    }
    void OnDisconnect(SERVER_TYPE server) override {
        Lost(fmt::format("the {0} connection was lost", EnumToString(server)));
    }
    void OnReconnected() override {}
    void OnPacketLock() override { Lost("the server did not answer a request"); }
    void OnException(std::string message) override { Lost(std::move(message)); }

    std::string lost;

  private:
    void Lost(std::string why) {
        if (lost.empty()) lost = std::move(why);
    }
};

ServerMatch::ServerMatch(std::string address, std::filesystem::path authority)
    : address(std::move(address)), authority(std::move(authority)) {}

ServerMatch::~ServerMatch() {
    if (league) league->Destroy();
    NetworkManager::Inst().Release();
}

bool ServerMatch::Fail(std::string why) {
    if (error_.empty()) error_ = "baseball: " + std::move(why);
    return false;
}

template <typename Done>
bool ServerMatch::StepUntil(Done done, double seconds) {
    NetworkManager& net = NetworkManager::Inst();
    for (const double until = WallSeconds() + seconds; WallSeconds() < until;) {
        if (done()) return true;
        if (!answers->lost.empty()) return false;
        net.WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
    return done();
}

std::string ServerMatch::GuestID() {
    const std::filesystem::path file = engine::Application::persistentDataPath() / kGuestFile;
    std::string id;
    if (std::ifstream in(file); in && std::getline(in, id) && !id.empty()) return id;
    id = service::AuthKit::BuildRandomUID();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    out.close();
    // The id is the guest's login: only its owner reads it.
    if (!out || ::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) {
        Fail(fmt::format("the guest's id cannot be kept in {0}", file.string()));
        return {};
    }
    engine::Log::Output("baseball: a new guest, kept in {0}", file.string());
    return id;
}

std::string ServerMatch::ConnectFault(const std::string& error) const {
    if (error.find("certificate") != std::string::npos)
        return fmt::format("the lobby at {0} is not the server {1} vouches for: {2} (see --server-ca)",
                           address, authority.string(), error);
    const std::string why = !error.empty() ? error : !answers->lost.empty() ? answers->lost : "no answer";
    return fmt::format("no lobby at {0}: {1}", address, why);
}

std::optional<std::pair<std::string, std::uint16_t>> ServerMatch::SplitAddress(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const std::optional<int> port =
        colon == std::string::npos ? std::nullopt : NumberText::ParseInt(address.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535 || colon == 0) return std::nullopt;
    return std::pair{address.substr(0, colon), static_cast<std::uint16_t>(*port)};
}

bool ServerMatch::Start(Match::HeadlessMatch& match, std::uint32_t seed) {
    const auto lobby = SplitAddress(address);
    if (!lobby) return Fail(fmt::format("--server needs HOST:PORT, not \"{0}\"", address));
    const std::string guest = GuestID();
    if (guest.empty()) return false;

    // A lost connection is a write's error, never the end of the program.
    engine::TlsStream::IgnorePipeSignal();
    NetworkManager& net = NetworkManager::Inst();
    answers = std::make_shared<Answers>();
    net.Initialize(answers);
    if (!net.UpdateCertificateAuthority(authority))
        return Fail(
            fmt::format("the server's certificate {0} cannot be read (see --server-ca)", authority.string()));
    net.UpdateAddress(SERVER_TYPE::GSERVER, lobby->first, lobby->second);
    Net::AccountMessages::AccountLogin login = LoginSceneProtocol::CurrentLogin();
    login.userID = guest;
    int loginResult = -1, created = -1, cards = 0;
    net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
        switch (static_cast<PROTOCOL_TYPE>(type)) {
            case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
                Net::AccountMessages::LoginAnswer answer;
                loginResult = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server();
                break;
            }
            case PROTOCOL_TYPE::A_ACCOUNT_CREATE:
                created = Net::GProtocol::OnRecv_A_ACCOUNT_CREATE(reader).server();
                break;
            case PROTOCOL_TYPE::E_LOAD_CARDDATA:
                ++cards;
                break;
            default:
                break;
        }
    });
    net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
    if (!StepUntil([&] { return net.IsAuthenticated(SERVER_TYPE::GSERVER); }, kConnectSeconds))
        return Fail(ConnectFault(net.connectError(SERVER_TYPE::GSERVER)));
    Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
    if (!StepUntil([&] { return loginResult >= 0; }, kConnectSeconds))
        return Fail("the lobby did not answer the login");
    if (loginResult == kNoAccount) {
        Net::GProtocol::OnSend_R_ACCOUNT_CREATE(kGuestNation);
        if (!StepUntil([&] { return created >= 0 && cards > 0; }, kConnectSeconds) || created != 0)
            return Fail(fmt::format("the lobby did not make the guest's account (answer {0})", created));
    } else if (loginResult != 0 || !StepUntil([&] { return cards > 0; }, kConnectSeconds)) {
        return Fail(fmt::format("the lobby refused the login (answer {0})", loginResult));
    }

    league = LeagueSceneProtocol::Create(login);
    league->Register();
    league->SearchStart();
    engine::Log::Output("baseball: waiting for another player's league match at {0}", address);
    if (!StepUntil([&] { return league->state() == LeagueSceneProtocol::SearchState::Starting; },
                   kSearchSeconds))
        return Fail(answers->lost.empty() ? "no other player came for a league match"
                                          : "the league search ended: " + answers->lost);
    // Nobody is at this client: the computer decides its side.
    GameModule::Register(PlayModuleType::NetPlay,
                         [] { return std::make_unique<Match::NetPlayModule>(true, true); });
    if (!match.Start(GameData::matchDataMgr(), seed))
        return Fail("the league match did not start: " + match.startFault());
    matchUID_ = LeagueManager::Inst().svrInfo.matchUID;
    startedAt = WallSeconds();
    reach_ = match.frames + 1;
    noted = match.frames;
    return true;
}

int ServerMatch::playFrames(const Match::HeadlessMatch& match) const { return match.frames - waitedFrames; }

int ServerMatch::lastFrame() const { return waitedFrames + Match::HeadlessMatch::kFrameLimit; }

void ServerMatch::NoteWait(const Match::HeadlessMatch& match) {
    if (waiting) waitFrames += match.frames - noted;
    noted = match.frames;
    const GameManager* gm = match.gameMgr();
    const auto* net = gm && gm->gameModule
                          ? dynamic_cast<const Match::NetPlayModule*>(gm->gameModule->curModule.get())
                          : nullptr;
    waiting = net && net->AwaitsServer(gm->GetGameState());
    if (waiting) return;
    waitedFrames += waitFrames;
    waitFrames = 0;
}

bool ServerMatch::Pace(const Match::HeadlessMatch& match) {
    if (!answers->lost.empty()) return Fail(answers->lost);
    NoteWait(match);
    // Short of the frame the wall clock had come to at the wake-up, the match only catches up:
    // what comes meanwhile came after those frames, so neither a look at the sockets nor the
    // clock is needed before the last of them.
    if (match.frames + 1 < reach_) return true;
    const int frame = match.frames;
    const int ahead = std::max(match.NextFrames(lastFrame()), kBurst);
    const double frameSeconds = Match::HeadlessMatch::kFrameSeconds / kSpeed;
    // Once ahead of the wall clock, the client sleeps until its next step is all due (a long
    // frame's wait, or kBurst short frames) and takes it in one wake-up, not one a frame; what the
    // server sends wakes it at once, so that no answer waits for the step.
    const double wait = startedAt + frame * frameSeconds - WallSeconds();
    NetworkManager::Inst().WaitForNetwork(
        wait > 0 ? static_cast<int>(std::ceil((wait + (ahead - 1) * frameSeconds) * 1000)) : 0);
    // The frames the wall clock has come to go by first, in one long frame where the match only
    // waits, with nothing read: what came is handled at the frame it came in, not at the frame the
    // client slept at, or the client would replay the other's pitch up to a long frame ahead of it.
    // What comes while they go by is read at the last of them, too.
    const int due =
        std::clamp(static_cast<int>((WallSeconds() - startedAt) / frameSeconds) + 1, frame + 1, lastFrame());
    NetworkManager::Inst().HoldReads(due > frame + 1);
    reach_ = due;
    return true;
}
