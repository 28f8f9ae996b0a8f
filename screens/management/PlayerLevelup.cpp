/*
 * Asks for a card's level-up and presents the server's answer. Request checks the user's money
 * against the cost and hands the player id to the caller's `send`; ShowAnswer later receives the
 * result together with the record of values before and after. A success goes through
 * QueuePresentations into the event queue, any other code at most to a message. The two public
 * steps share no state here, so the caller has to bring the record along.
 */
#include "screens/management/PlayerLevelup.h"

#include "engine/Log.h"
#include "model/ExpupDirectInfo.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "net/Result.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/shop/account/AccountExpupEventData.h"
#include "screens/shop/items/TierupEventData.h"
#include "ui/AppScene.h"
#include "ui/FuncEventManager.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

namespace {

constexpr float kNoticeSeconds = 2.0f;

// Reads `expup` without a null check, so the caller tests it first. The level-up event goes in
// before the account's events.
void QueuePresentations(const std::shared_ptr<ExpupDirectInfo>& expup) {
    FuncEventManager& events = FuncEventManager::Inst();
    events.PushEvent(expup);
    MainUI::InactiveUI<PlayerDetailPopupUI>(UI::PlayerDetailPopupUI);
    MainTopUI::Active(false);
    MainBottomUI::Active(false);
    // The tier-up is queued only behind the experience event: when IsPlay says no, neither
    // follows.
    if (!AccountExpupEventData::IsPlay(expup->prevUserExp, expup->currUserExp, expup->prevUserLevel)) return;
    auto exp = std::make_shared<AccountExpupEventData>();
    exp->Set(expup->prevBase, expup->currBase, expup->prevUserExp, expup->currUserExp, expup->prevUserLevel,
             expup->currUserLevel);
    events.PushEvent(exp);
    // Level 4 to 4 stops here; 4 to 5 goes on to the tier-up.
    if (expup->prevUserLevel >= expup->currUserLevel) return;
    auto tier = std::make_shared<TierupEventData>();
    tier->Set(expup.get());
    events.PushEvent(tier);
}

}  // namespace

void PlayerLevelup::Request(const std::shared_ptr<PlayerBase>& pb, const std::function<void(int)>& send) {
    // No card, or a card without level data, ends the request without a message.
    const PlayerLevelData* level = pb ? pb->levelData() : nullptr;
    if (!level) return;
    // Only a smaller sum is refused: with a cost of 500, 499 opens the box and 500 goes on to
    // `send`.
    if (UserInfo::Inst().GetMoney(static_cast<MoneyType>(level->upgrade_money_ID)) <
        level->upgrade_money_count) {
        MessageBoxUI::Open(
            MsgType::OkCancel,
            [](MsgID answer) {
                if (answer == MsgID::Ok) AppScene::Load(SceneType::ShopScene, false);
            },
            903008, 903007, 0, 0);
        return;
    }
    if (send) send(pb->playerTID());
}

void PlayerLevelup::ShowAnswer(const Net::Result& result, const std::shared_ptr<ExpupDirectInfo>& expup) {
    const int code = result.server();
    if (code != 0) engine::Log::Error("[LINEUP] A_PLAYER_LEVELUP refused by the server: code {0}", code);
    // The notice of each refusal code, 1 to 6.
    constexpr int kNotices[] = {905004, 905005, 905017, 905007, 905008, 905006};
    if (code == 0) {
        // An answer for a card the client lacks leaves the record empty: nothing to present.
        if (expup && expup->prevBase) QueuePresentations(expup);
    } else if (code >= 1 && code <= 6) {
        // Code 3 reads entry 2, notice 905017. A code such as 7 matches no branch and leaves only
        // the log line above.
        MessageNotiUI::Active(kNotices[code - 1], kNoticeSeconds, true, nullptr);
    } else if (code == 100) {
        MessageBoxUI::Open(MsgType::Ok, nullptr, "Error 100", " ", "", "");
    }
    PlayerDetailPopupUI::Refresh();
    PlayerDetailPopupUI::Close();
}
