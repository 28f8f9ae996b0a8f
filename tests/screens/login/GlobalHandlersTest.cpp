/*
 * Feeds server messages straight into the global protocol handler, without a connection, and
 * checks what the player is told and what the client's state becomes. Receive wraps the bytes of a
 * PacketWriter in a PacketRead and passes them to OnRecvMessage under a protocol number. The
 * outcome is then read from the visible notice, the account name in UserInfo or the break type in
 * AppBreak. The fixture selects English because the expected notices are English sentences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "model/UserInfo.h"
#include "net/AccountMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "tables/AppString.h"
#include "tables/StringTBL.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"

namespace {

class GlobalHandlersTest : public testsupport::WorldTest {
  protected:
    GlobalHandlersTest() {
        GameSetting::Initialize();
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
        StringTBL::Inst().Initialize();
        AppString::Initialize();
        MainUI::SettingUI();
        UserInfo::Inst().accountName("Old Name");
    }
    void Receive(PROTOCOL_TYPE type, const PacketWriter& w) {
        PacketRead r(w.Bytes());
        DataGlobalProtocol::Inst().OnRecvMessage(static_cast<std::uint16_t>(type), r);
    }
    // An empty string stands for both a missing and an inactive notice, so a case can demand
    // silence by expecting "".
    static std::string Notice() {
        MessageNotiUI* notice = MessageNotiUI::main();
        if (!notice || !notice->isActive()) return {};
        return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    testsupport::TempDataDir data;
};

TEST_F(GlobalHandlersTest, ARefusedTeamNameChangesNothingAndSaysSo) {
    const struct {
        std::uint8_t result;
        const char* notice;
        const char* name;
    } cases[] = {{1, "That name is already taken.", "Old Name"},
                 {5, "The team name could not be changed.", "Old Name"},
                 {6, "", "Old Name"},
                 {0, "The team name was changed.", "New Name"}};
    for (const auto& c : cases) {
        // The notice of the previous round is closed first; result 6 expects no text and could
        // otherwise read the one left by result 5.
        MessageNotiUI::main()->Close();
        PacketWriter w;
        Net::AccountMessages::UserName{c.result, "New Name", 1, 2, 1}.Write(w);
        Receive(PROTOCOL_TYPE::A_USER_NAME, w);
        EXPECT_EQ(Notice(), c.notice) << int(c.result);
        EXPECT_EQ(UserInfo::Inst().accountName(), c.name) << int(c.result);
    }
}

TEST_F(GlobalHandlersTest, TheLogoutReasonChoosesTheBreak) {
    engine::SceneManager::RegisterScene("BreakScene", [] {});
    const std::pair<std::uint8_t, BreakType> cases[] = {
        {0, BreakType::Break_LoginOverlap}, {1, BreakType::Break_Maintaince}, {3, BreakType::Break_AppError}};
    // The break type is not reset between rounds. The expected values all differ, so a reason that
    // changed nothing would leave the earlier value and fail.
    for (const auto& [reason, expected] : cases) {
        PacketWriter w;
        w.Serialize(reason);
        Receive(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT, w);
        EXPECT_EQ(AppBreak::bt(), expected) << int(reason);
    }
}

}  // namespace
