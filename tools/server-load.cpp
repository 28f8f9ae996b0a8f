// server-load: how many lobby logins a second the local server answers on loopback. It starts the
// server in this process with a data folder of its own (removed at the end), makes an account for
// each client thread, then has the threads log in over and over for --seconds (1 to 60), each login
// a new TLS connection (connect, handshake, R_ACCOUNT_LOGIN and its answer), and prints the rate.
// `--clients N` (1 to 64, default 8) client threads; `--burst N` (up to 4,000) connections opened
// at once first, each to be answered.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/TlsConnector.h"
#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "net/AESCipher.h"
#include "net/AccountMessages.h"
#include "net/FrameCodec.h"
#include "net/Guid.h"
#include "net/NetworkConstants.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/AccountService.h"
#include "server/GameServer.h"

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
        if (!stream) return std::nullopt;
        PacketWriter hello;
        hello.Serialize(*Guid::Parse(NetworkConstants::ConnectUUID));
        hello.Serialize(std::uint8_t{0});
        hello._Body(codec.cipher().GetKey());
        if (!Send(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT), PACKET_ENCRYPT_TYPE::pET_NONE,
                  hello.Bytes()) ||
            !Await(static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)))
            return std::nullopt;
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

  private:
    bool Send(std::uint16_t type, PACKET_ENCRYPT_TYPE cipher, const Bytes& body) {
        Bytes frame;
        return codec.Encode(type, cipher, body, frame) &&
               stream->WriteAll(frame, 5000) == engine::TlsStream::Io::Ok;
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

std::optional<int> Count(std::string_view text, int most) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

int Usage() {
    std::fputs("usage: server-load [--seconds N (1-60)] [--clients N (1-64)] [--burst N (0-4000)]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 5, clients = 8, burst = 0;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        const int value = i + 1 < argc ? Count(argv[i + 1], 4000).value_or(-1) : -1;
        if (arg == "--seconds" && value >= 1 && value <= 60)
            seconds = value;
        else if (arg == "--clients" && value >= 1 && value <= 64)
            clients = value;
        else if (arg == "--burst" && value >= 0)
            burst = value;
        else
            return Usage();
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("server-load-" + std::to_string(::getpid()));
    GameServer::Options options;
    options.dataDir = data;
    int answered = 0;
    {
        GameServer server(options);
        AccountService accounts(server, options.host);
        std::string error;
        std::shared_ptr<engine::TlsContext> trust;
        if (!server.Start(error) || !(trust = engine::TlsContext::Client(server.certificateFile(), error))) {
            std::fprintf(stderr, "server-load: the server did not start: %s\n", error.c_str());
            std::filesystem::remove_all(data);
            return 1;
        }
        auto id = [](int client) { return "LOAD-" + std::to_string(client); };
        for (int c = 0; c < clients; ++c) {
            Client first(server.lobbyPort(), trust);
            const std::optional<std::uint8_t> result = first.Login(id(c));
            if (result != kLoggedIn && !(result == kNewAccount && first.Create())) {
                std::fprintf(stderr, "server-load: the account of client %d could not be made\n", c);
                std::filesystem::remove_all(data);
                return 1;
            }
        }
        // The burst: every connection open before any logs in, as a crowd after a restart is.
        std::vector<std::future<bool>> crowd;
        for (int n = 0; n < burst; ++n)
            crowd.push_back(std::async(std::launch::async, [&, n] {
                return Client(server.lobbyPort(), trust).Login(id(n % clients)) == kLoggedIn;
            }));
        for (auto& one : crowd) answered += one.get() ? 1 : 0;
        if (burst > 0) std::printf("server-load: a burst of %d connections: %d logged in\n", burst, answered);

        std::atomic<int> logins = 0, failures = 0;
        const Clock::time_point start = Clock::now(), until = start + std::chrono::seconds(seconds);
        std::vector<std::jthread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                while (Clock::now() < until)
                    ++(Client(server.lobbyPort(), trust).Login(id(c)) == kLoggedIn ? logins : failures);
            });
        threads.clear();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("server-load: %d logins in %.1f s on %d clients: %.0f a second; %d failed\n",
                    logins.load(), took, clients, logins / took, failures.load());
        server.Stop();
    }
    std::filesystem::remove_all(data);
    return answered == burst ? 0 : 1;
}
