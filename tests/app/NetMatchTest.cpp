#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "server/ServerCertificate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/World.h"

namespace {

using testsupport::ProgramRun;

struct Client {
    ProgramRun run;  // its stdout only
    std::string errors;
};

// One `baseball --server` run against the server from its own data folder.
Client PlayAgainst(const testsupport::ServerProcess& server, const std::filesystem::path& data,
                   const std::string& options, const std::filesystem::path& authority) {
    const std::filesystem::path errors = data / "stderr.txt";
    Client client;
    client.run = ProgramRun::Of("{ " + std::string(BASEBALL_APP) + " " + options + " --server 127.0.0.1:" +
                                std::to_string(server.lobbyPort()) + " --server-ca " + authority.string() +
                                " --data-dir " + data.string() + " 2>" + errors.string() + "; }");
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    client.errors = text.str();
    return client;
}

int Sum(const nlohmann::json& report, const char* column) {
    int total = 0;
    for (const char* side : {"away", "home"})
        for (const nlohmann::json& line : report[side]["batting"]) total += line[column].get<int>();
    return total;
}

}  // namespace

// Two clients of the game, each its own process, play a league match against the server program as
// `make server` runs it, with only the tables it loads itself: every play either sends is relayed,
// both print the same box score, its runs batted in among it, and neither writes its trace.
TEST(NetMatch, TwoClientsAgainstTheServerProgramRelayEveryPlayAndPrintTheSameBoxScore) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "two whole matches take far too long under the sanitizers";
#endif
    testsupport::TempDataDir serverData, firstData, secondData;
    testsupport::ServerProcess server(BASEBALL_SERVER, serverData.path(), {"--innings", "2"});
    ASSERT_TRUE(server.running()) << server.log();
    auto play = [&](const testsupport::TempDataDir& data) {
        return PlayAgainst(server, data.path(), "--json", server.certificateFile());
    };
    auto first = std::async(std::launch::async, [&] { return play(firstData); });
    Client second = play(secondData);
    Client one = first.get();
    const std::string log = server.log();
    EXPECT_EQ(server.Stop(), 0);
    for (const Client* c : {&one, &second}) {
        ASSERT_EQ(c->run.status, 0) << c->run.output << c->errors << "\nthe server's log:\n" << log;
        std::istringstream lines(c->errors);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("[warning] ") || line.starts_with("[error] "))
                << "a client writes no trace to stderr unless asked (--verbose): " << line;
    }
    EXPECT_EQ(log.find("dropped"), std::string::npos) << log;
    const nlohmann::json away = nlohmann::json::parse(one.run.output),
                         home = nlohmann::json::parse(second.run.output);
    EXPECT_FALSE(away.contains("seed")) << "the server, not a seed, made the match";
    EXPECT_GT(away.value("match", 0), 0);
    EXPECT_EQ(away["match"], home["match"]);
    for (const char* side : {"away", "home"})
        for (const char* column : {"innings", "R", "H", "LOB", "batting", "pitching"})
            EXPECT_EQ(away[side][column], home[side][column]) << side << " " << column;
    const int runs = away["away"]["R"].get<int>() + away["home"]["R"].get<int>();
    if (runs > 0) {
        EXPECT_GT(Sum(away, "RBI"), 0) << "runs scored and none batted in:\n" << one.run.output;
    }
}

// A lobby whose certificate is not the one the client trusts: the run ends on that cause.
TEST(NetMatch, ALobbyWithAnotherCertificateIsNamedAsTheCause) {
    testsupport::TempDataDir serverData, otherData, clientData;
    testsupport::ServerProcess server(BASEBALL_SERVER, serverData.path());
    ASSERT_TRUE(server.running()) << server.log();
    std::string error;
    ASSERT_TRUE(ServerCertificate::Ensure(otherData.path(), error)) << error;
    Client client = PlayAgainst(server, clientData.path(), "", otherData.path() / "server-cert.pem");
    EXPECT_EQ(client.run.status, 1);
    const std::string last = client.errors.substr(client.errors.rfind('\n', client.errors.size() - 2) + 1);
    EXPECT_EQ(last.rfind("baseball: the lobby at 127.0.0.1:", 0), 0u) << client.errors;
    EXPECT_NE(last.find("certificate"), std::string::npos) << last;
    EXPECT_NE(last.find("(see --server-ca)\n"), std::string::npos) << last;
}
