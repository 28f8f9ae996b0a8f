/*
 * Checks how a pair of server and client codes becomes a message for the player, a log line or a
 * short text, and how the server state decides that login is complete. The message tests load two
 * small tables through the fixture: the alert table is asked first, and the string table supplies
 * the fallback in the current language. The login state is static, so its test starts and ends by
 * resetting it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/GameSetting.h"
#include "net/GServer.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "tables/AppString.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/StringTBL.h"
#include "tests/support/World.h"

namespace {

class ResultTest : public testsupport::WorldTest {
  protected:
    // The texts have to be added before the tables initialize, since that is when they are read.
    // The language is set last, to English, and the expected messages depend on it.
    ResultTest() {
        engine::Resources::AddText("TBL/Machanism/String",
                                   "999018,요청 실패,Request failed,,Request failed,Request failed\n"
                                   "999020,잠김,Still waiting,,Still waiting,Still waiting\n");
        engine::Resources::AddText("TBL/Machanism/ServerAlertString", "2,Under maintenance,0\n3,Blocked,1\n");
        StringTBL::Inst().Initialize();
        AppString::Initialize();
        ServerAlertStringTBL::Inst().Initialize();
        GameSetting::Initialize();
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    }
    ~ResultTest() override {
        engine::Resources::RemoveText("TBL/Machanism/String");
        engine::Resources::RemoveText("TBL/Machanism/ServerAlertString");
    }
    // As a member it is built before the constructor's body runs and outlives the destructor's
    // body, so the settings work above has its folder throughout.
    testsupport::TempDataDir data;
};

TEST_F(ResultTest, MessagesComeFromTheAlertTableThenTheStringTable) {
    // Server code 2 has an alert row, and its text stands alone. Codes 77 and 10000 have none, so
    // they fall back to string 999018 with the code in brackets, as S77 or SE_UNKNOWN. Client
    // codes are shown with a C, and Locked picks string 999020 instead.
    const struct {
        Net::Result result;
        const char* text;
    } cases[] = {
        {{2, 0}, "Under maintenance"},
        {{77, 0}, "Request failed (  :: S77 )"},
        {{10000, 0}, "Request failed (  :: SE_UNKNOWN )"},
        {Net::Result::Locked(), "Still waiting ( C65534 )"},
        {Net::Result::Failed(), "Request failed (  :: C65535 )"},
        {Net::Result::OK(), "Request failed (  )"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result.GetMessage(), c.text) << c.result.ToString();

    Net::Result named("R_USER_NAME", Net::Result::kFailed);
    EXPECT_EQ(named.GetMessage(), "Request failed ( R_USER_NAME :: C65535 )");
    // The tables are not loaded again: the same code gives the Korean column as soon as the
    // language changes.
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::KOR));
    EXPECT_EQ(Net::Result::Locked().GetMessage(), "잠김 ( C65534 )");
}

TEST_F(ResultTest, AMissingAlertRowIsLoggedAndFallsBack) {
    engine::LogCapture log;
    EXPECT_EQ(ServerAlertStringTBL::GetString(9), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] ServerAlertStringTBL(2) : ServerAlertString(9) is not exists!"));
}

TEST_F(ResultTest, OnlyUnusualCodesAreLogged) {
    const struct {
        std::uint16_t server, client;
        // A plain server code stays quiet even beside a failed client, while 10000 and a locked
        // client are logged.
        bool logged;
    } cases[] = {
        {5, 0, false}, {5, Net::Result::kFailed, false}, {10000, 0, true}, {0, Net::Result::kLocked, true}};
    for (const auto& c : cases) {
        // A fresh capture for each case keeps an earlier case's line from counting for a later
        // one.
        engine::LogCapture log;
        Net::Result(c.server, c.client).Log();
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "[NET]"), c.logged) << c.server << "/" << c.client;
    }
    EXPECT_EQ(Net::Result(3, 7).ToString(), "3/7");
}

TEST_F(ResultTest, AResultReadFromABodyIsItsServerCode) {
    PacketWriter w;
    w.Serialize(static_cast<std::int16_t>(4));
    PacketRead r(w.Bytes());
    Net::Result result(r);
    EXPECT_EQ(result.server(), 4);
    EXPECT_FALSE(result.isOK());
    EXPECT_TRUE(result.isClientOK());
}

TEST(GServerTest, LogsInWhenBothDataMessagesHaveArrived) {
    // The argument is the number of data messages to wait for; the count returned by each add goes
    // 1, 2, and login holds from 2 on.
    Net::GServer::OnDefault(2);
    EXPECT_FALSE(Net::GServer::isLogin());
    EXPECT_EQ(Net::GServer::OnAddLoadDataCount(1), 1);
    EXPECT_FALSE(Net::GServer::isLogin());
    EXPECT_EQ(Net::GServer::OnAddLoadDataCount(1), 2);
    EXPECT_TRUE(Net::GServer::isLogin());
    Net::GServer::OnDefault(2);
    EXPECT_FALSE(Net::GServer::isLogin());
    EXPECT_EQ(Net::GServer::loadDataCount(), 0);
}

}  // namespace
