// server-load: how many lobby logins a second the local server answers on loopback. It starts the
// server in a process of its own with a data folder of its own (removed at the end), makes an
// account for each client thread, then has the threads log in over and over for --seconds (1 to
// 60), each login a new TLS connection (connect, handshake, R_ACCOUNT_LOGIN and its answer), and
// prints the rate and the server's CPU a login. `--clients N` (1 to 64, default 8) client threads;
// `--burst N` (up to 4,000) connections opened at once first, each to be answered. `--matches N`
// (up to 20,000) plays N one-inning league matches instead, against a server in this process,
// --clients of them at once, every pitch a strike-out, and prints the process's resident memory
// after the first match, the 100th, the 1,000th, each 5,000th and the last: the server forgets a
// finished match.
#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/TlsConnector.h"
#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "match/situation/HitResult.h"
#include "match/situation/MatchStatus.h"
#include "net/AESCipher.h"
#include "net/AccountMessages.h"
#include "net/FrameCodec.h"
#include "net/Guid.h"
#include "net/LeagueMessages.h"
#include "net/NetworkConstants.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountStore.h"
#include "server/GameServer.h"
#include "server/GameServerHost.h"
#include "server/MatchService.h"
#include "server/ServerCertificate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
constexpr int kNation = 1;  // a new club's nation
constexpr std::uint8_t kLoggedIn = 0, kNewAccount = 4;

// One lobby connection of a client, as the game speaks it.
class Client {
  public:
    Client(std::uint16_t port, const std::shared_ptr<engine::TlsContext>& trust) {
        std::promise<engine::TlsConnector::Outcome> done;
        std::future<engine::TlsConnector::Outcome> outcome = done.get_future();
        engine::TlsConnector connector(
            "127.0.0.1", port, trust, [&](engine::TlsConnector::Outcome o) { done.set_value(std::move(o)); });
        stream = outcome.get().stream;
    }

    // The handshake, then the login's answer; none when the server did not answer.
    std::optional<std::uint8_t> Login(const std::string& id) {
        if (!Handshake()) return std::nullopt;
        Net::AccountMessages::AccountLogin login;
        login.userID = id;
        login.version = "1.0.0";
        PacketWriter body;
        login.Write(body);
        if (!Send(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_LOGIN), PACKET_ENCRYPT_TYPE::pET_AES,
                  body.Bytes()))
            return std::nullopt;
        std::optional<Frame> answer = Await(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNT_LOGIN));
        if (!answer || answer->payload.empty()) return std::nullopt;
        return answer->payload[0];
    }
    // A new account for the id the login named; true once made.
    bool Create() {
        PacketWriter body;
        body.Serialize(static_cast<std::int32_t>(kNation));
        std::optional<Frame> answer;
        if (Send(static_cast<std::uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE), PACKET_ENCRYPT_TYPE::pET_AES,
                 body.Bytes()))
            answer = Await(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNT_CREATE));
        return answer && !answer->payload.empty() && answer->payload[0] == 0;
    }
    // The handshake and the login to a match on the match listener; true once admitted.
    bool JoinMatch(const std::string& id, int matchUID) {
        Net::LeagueMessages::MatchLogin login;
        login.account.userID = id;
        login.account.version = "1.0.0";
        login.matchUID = matchUID;
        PacketWriter body;
        login.Write(body);
        std::optional<Frame> answer;
        if (Handshake() && Send(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN),
                                PACKET_ENCRYPT_TYPE::pET_NONE, body.Bytes()))
            answer = Await(static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN));
        return answer && !answer->payload.empty() && answer->payload[0] == 0;
    }
    bool Send(std::uint16_t type, PACKET_ENCRYPT_TYPE cipher, const Bytes& body) {
        Bytes frame;
        return codec.Encode(type, cipher, body, frame) &&
               stream->WriteAll(frame, 5000) == engine::TlsStream::Io::Ok;
    }
    // The frames that have come, waiting up to `ms` for the first; false once the connection is gone.
    bool Receive(std::vector<Frame>& frames, int ms) {
        pollfd wait{stream->fd(), POLLIN, 0};
        if (::poll(&wait, 1, ms) > 0 && stream->ReadAvailable(received) != engine::TlsStream::Io::Ok)
            return false;
        for (Frame frame; codec.Decode(received, frame) == FrameCodec::Result::Delivered;) {
            received.erase(received.begin(), received.begin() + frame.size);
            frames.push_back(std::move(frame));
        }
        return true;
    }

  private:
    bool Handshake() {
        if (!stream) return false;
        PacketWriter hello;
        hello.Serialize(*Guid::Parse(NetworkConstants::ConnectUUID));
        hello.Serialize(std::uint8_t{0});
        hello._Body(codec.cipher().GetKey());
        return Send(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT), PACKET_ENCRYPT_TYPE::pET_NONE,
                    hello.Bytes()) &&
               Await(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT));
    }
    // The next frame of the type, those before it passed over; none within five seconds.
    std::optional<Frame> Await(std::uint16_t type) {
        for (const Clock::time_point until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
            Frame frame;
            while (codec.Decode(received, frame) == FrameCodec::Result::Delivered) {
                received.erase(received.begin(), received.begin() + frame.size);
                if (frame.type == type) return frame;
            }
            pollfd wait{stream->fd(), POLLIN, 0};
            ::poll(&wait, 1, 100);
            if (stream->ReadAvailable(received) != engine::TlsStream::Io::Ok) return std::nullopt;
        }
        return std::nullopt;
    }

    std::unique_ptr<engine::TlsStream> stream;
    FrameCodec codec{std::make_unique<com::tamsk::crypt::AESCipher>()};
    Bytes received;
};

using AX = PROTOCOL_TYPE_AX;

// The sync a player answers the match server's message with, as the server awaits it; none for
// one that asks none.
std::optional<MatchStatus> SyncFor(const Frame& frame) {
    if (frame.type == static_cast<std::uint16_t>(AX::E_MATCH_DATA)) return MatchStatus::Load;
    if (frame.payload.empty() && frame.type == static_cast<std::uint16_t>(AX::E_MATCH_STATUS))
        return std::nullopt;
    const std::optional<MatchStatus> sync = MatchService::Awaited(static_cast<AX>(frame.type), frame.payload);
    return sync == MatchStatus::Max ? std::nullopt : sync;
}

// Plays the match both players have joined (away first) to its end, every batter struck out on
// the pitch he lets go; false when it has not ended within a minute or a connection went.
bool PlayOut(const std::array<Client*, 2>& players) {
    Bytes strikeOut(22, 0);
    strikeOut[0] = static_cast<std::uint8_t>(HitResult::StrikeOut);
    bool bottom = false;
    std::array<bool, 2> over{};
    for (const Clock::time_point until = Clock::now() + std::chrono::minutes(1); !(over[0] && over[1]);) {
        if (Clock::now() > until) return false;
        for (int side = 0; side < 2; ++side) {
            std::vector<Frame> frames;
            if (!over[side] && !players[side]->Receive(frames, 1)) return false;
            for (const Frame& frame : frames) {
                const auto type = static_cast<AX>(frame.type);
                if (type == AX::E_MATCH_STATUS && !frame.payload.empty() &&
                    MatchStatus{frame.payload[0]} == MatchStatus::End)
                    over[side] = true;
                if (type == AX::E_MATCH_INNING_CHANGE && side == 0) bottom = !bottom;
                if (type == AX::E_MATCH_PREPARE2THROW && side == (bottom ? 1 : 0) &&
                    !players[side]->Send(static_cast<std::uint16_t>(AX::N_MATCH_THROWEND),
                                         PACKET_ENCRYPT_TYPE::pET_NONE, strikeOut))
                    return false;
                if (std::optional<MatchStatus> sync = SyncFor(frame);
                    sync &&
                    !players[side]->Send(static_cast<std::uint16_t>(AX::N_MATCH_SYNC),
                                         PACKET_ENCRYPT_TYPE::pET_NONE, {static_cast<std::uint8_t>(*sync)}))
                    return false;
            }
        }
    }
    return true;
}

// The process's resident memory, from the kernel's account of it; the heap's bytes in use, which
// free memory the allocator keeps for reuse does not blur; and the part of it SQLite holds (its
// page caches fill as the store grows, up to their bound).
std::string Resident() {
    std::ifstream status("/proc/self/status");
    long kb = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) kb = std::stol(line.substr(6));
    return fmt::format("{0} kB (heap in use {1} kB, SQLite {2} kB)", kb, ::mallinfo2().uordblks / 1024,
                       sqlite3_memory_used() / 1024);
}

// Plays `count` one-inning matches, `pairs` at once, and prints the memory as they finish.
int PlayMatches(const std::filesystem::path& data, int count, int pairs) {
    GameServerHost::Options hosted;
    hosted.server.dataDir = data;
    hosted.innings = 1;
    GameServerHost host(hosted);
    GameServer& server = host.server();
    std::string error;
    std::shared_ptr<engine::TlsContext> trust;
    if (!host.Start(error) || !(trust = engine::TlsContext::Client(server.certificateFile(), error))) {
        std::fprintf(stderr, "server-load: the server did not start: %s\n", error.c_str());
        return 1;
    }
    auto id = [](int pair, int side) {
        return "LOAD-" + std::to_string(pair) + (side == 0 ? "-AWAY" : "-HOME");
    };
    std::vector<std::array<int, 2>> keys(static_cast<std::size_t>(pairs));
    for (int pair = 0; pair < pairs; ++pair)
        for (int side = 0; side < 2; ++side) {
            Client lobby(server.lobbyPort(), trust);
            if (lobby.Login(id(pair, side)) != kNewAccount || !lobby.Create()) {
                std::fprintf(stderr, "server-load: the account %s could not be made\n",
                             id(pair, side).c_str());
                return 1;
            }
            server.Call([&] {
                keys[static_cast<std::size_t>(pair)][static_cast<std::size_t>(side)] =
                    server.accounts().FindAccount(id(pair, side)).value_or(0);
            });
        }
    std::printf("server-load: resident memory before the first match: %s\n", Resident().c_str());
    std::fflush(stdout);
    std::atomic<int> next = 0, played = 0, failed = 0;
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (int pair = 0; pair < pairs; ++pair)
            threads.emplace_back([&, pair] {
                const std::array<int, 2>& key = keys[static_cast<std::size_t>(pair)];
                while (next++ < count) {
                    std::optional<int> match;
                    server.Call([&] { match = host.matches().Open(key[0], key[1]); });
                    bool ended = false;
                    {
                        Client away(server.matchPort(), trust), home(server.matchPort(), trust);
                        ended = match && away.JoinMatch(id(pair, 0), *match) &&
                                home.JoinMatch(id(pair, 1), *match) && PlayOut({&away, &home});
                    }
                    const int done = ++(ended ? played : failed);
                    if (ended &&
                        (done == 1 || done == 100 || done == 1000 || done % 5000 == 0 || done == count))
                        std::printf("server-load: resident memory after %d matches: %s\n", done,
                                    Resident().c_str());
                    std::fflush(stdout);
                }
            });
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("server-load: %d matches in %.1f s, %d at once; %d failed; resident memory at the end: %s\n",
                played.load(), took, pairs, failed.load(), Resident().c_str());
    host.Stop();
    return failed == 0 ? 0 : 1;
}

// The login server in a process of its own, as baseball-server runs: OpenSSL's locks are the
// process's, and client threads beside the server would contend for them with its handshakes.
// It stops once its pipe from this process closes.
class ServerProcess {
  public:
    // Forks, before this process has any thread. False when the server did not start.
    bool Start(const std::filesystem::path& data) {
        int commands[2], answers[2];
        if (::pipe(commands) != 0 || ::pipe(answers) != 0) return false;
        child = ::fork();
        if (child == 0) {
            ::close(commands[1]);
            ::close(answers[0]);
            std::_Exit(Serve(data, commands[0], answers[1]));
        }
        ::close(commands[0]);
        ::close(answers[1]);
        toServer = commands[1];
        fromServer = answers[0];
        return child > 0 && ReadAll(fromServer, &lobbyPort, sizeof lobbyPort);
    }
    ~ServerProcess() {
        if (toServer >= 0) ::close(toServer);
        if (fromServer >= 0) ::close(fromServer);
        if (child > 0) ::waitpid(child, nullptr, 0);
    }
    // The CPU seconds the server's thread and its whole process have used so far.
    std::array<double, 2> Cpu() {
        std::array<double, 2> used{};
        const char ask = 'c';
        if (::write(toServer, &ask, 1) != 1 || !ReadAll(fromServer, used.data(), sizeof used)) return {};
        return used;
    }
    std::uint16_t lobbyPort = 0;

  private:
    static bool ReadAll(int fd, void* into, std::size_t size) {
        for (std::size_t got = 0; got < size;) {
            const ssize_t n = ::read(fd, static_cast<char*>(into) + got, size - got);
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }
    static double Seconds(const timespec& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    }
    static int Serve(const std::filesystem::path& data, int commands, int answers) {
        engine::TlsStream::IgnorePipeSignal();
        GameServerHost::Options hosted;
        hosted.server.dataDir = data;
        GameServerHost host(hosted);
        GameServer& server = host.server();
        std::string error;
        if (!host.Start(error)) {
            std::fprintf(stderr, "server-load: the server did not start: %s\n", error.c_str());
            return 1;
        }
        const std::uint16_t port = server.lobbyPort();
        if (::write(answers, &port, sizeof port) != sizeof port) return 1;
        for (char command = 0; ::read(commands, &command, 1) == 1;) {
            std::array<double, 2> used{};
            timespec thread{}, process{};
            server.Call([&] { ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread); });
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
            used = {Seconds(thread), Seconds(process)};
            if (::write(answers, used.data(), sizeof used) != sizeof used) break;
        }
        host.Stop();
        return 0;
    }

    pid_t child = -1;
    int toServer = -1, fromServer = -1;
};

// Logs `clients` accounts in over and over for `seconds`, after a burst of `burst` connections,
// and prints the rate and the server's CPU a login.
int Logins(const std::filesystem::path& data, int seconds, int clients, int burst) {
    ServerProcess server;
    std::string error;
    std::shared_ptr<engine::TlsContext> trust;
    if (!server.Start(data) ||
        !(trust = engine::TlsContext::Client(data / ServerCertificate::CertificateFile, error))) {
        std::fprintf(stderr, "server-load: the server did not start: %s\n",
                     error.empty() ? "its log says why" : error.c_str());
        return 1;
    }
    auto id = [](int client) { return "LOAD-" + std::to_string(client); };
    for (int c = 0; c < clients; ++c) {
        Client first(server.lobbyPort, trust);
        const std::optional<std::uint8_t> result = first.Login(id(c));
        if (result != kLoggedIn && !(result == kNewAccount && first.Create())) {
            std::fprintf(stderr, "server-load: the account of client %d could not be made\n", c);
            return 1;
        }
    }
    // The burst: every connection open before any logs in, as a crowd after a restart is.
    int answered = 0;
    std::vector<std::future<bool>> crowd;
    for (int n = 0; n < burst; ++n)
        crowd.push_back(std::async(std::launch::async, [&, n] {
            return Client(server.lobbyPort, trust).Login(id(n % clients)) == kLoggedIn;
        }));
    for (auto& one : crowd) answered += one.get() ? 1 : 0;
    if (burst > 0) std::printf("server-load: a burst of %d connections: %d logged in\n", burst, answered);

    std::atomic<int> logins = 0, failures = 0;
    const std::array<double, 2> cpuBefore = server.Cpu();
    const Clock::time_point start = Clock::now(), until = start + std::chrono::seconds(seconds);
    {
        std::vector<std::jthread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                while (Clock::now() < until)
                    ++(Client(server.lobbyPort, trust).Login(id(c)) == kLoggedIn ? logins : failures);
            });
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    const std::array<double, 2> cpu = server.Cpu();
    std::printf("server-load: %d logins in %.1f s on %d clients: %.0f a second; %d failed\n", logins.load(),
                took, clients, logins / took, failures.load());
    // On a machine busy with other work the logins a second vary with it, the CPU a login does not.
    if (logins > 0)
        std::printf(
            "server-load: the server's CPU a login: %.0f us on its accepting thread (%.0f logins a second of "
            "it), %.0f us in all\n",
            1e6 * (cpu[0] - cpuBefore[0]) / logins, logins / (cpu[0] - cpuBefore[0]),
            1e6 * (cpu[1] - cpuBefore[1]) / logins);
    return answered == burst ? 0 : 1;
}

std::optional<int> Count(std::string_view text, int most) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

int Usage() {
    std::fputs(
        "usage: server-load [--seconds N (1-60)] [--clients N (1-64)] [--burst N (0-4000)]"
        " [--matches N (1-20000)]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 5, clients = 8, burst = 0, matches = 0;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        const int value = i + 1 < argc ? Count(argv[i + 1], 20000).value_or(-1) : -1;
        if (arg == "--seconds" && value >= 1 && value <= 60)
            seconds = value;
        else if (arg == "--clients" && value >= 1 && value <= 64)
            clients = value;
        else if (arg == "--burst" && value >= 0 && value <= 4000)
            burst = value;
        else if (arg == "--matches" && value >= 1)
            matches = value;
        else
            return Usage();
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("server-load-" + std::to_string(::getpid()));
    if (matches > 0) {
        const int result = PlayMatches(data, matches, clients);
        std::filesystem::remove_all(data);
        return result;
    }
    const int result = Logins(data, seconds, clients, burst);
    std::filesystem::remove_all(data);
    return result;
}
