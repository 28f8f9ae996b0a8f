/*
 * Handles lobby messages that are not tied to one scene; scene protocols pass on the types they do
 * not take themselves. Results go into shared state, such as the user record and the break reason,
 * or into a short notice.
 */
#include "screens/login/DataGlobalProtocol.h"

#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "ui/AppBreak.h"
#include "ui/GameNotiManager.h"
#include "ui/MessageNotiUI.h"

void DataGlobalProtocol::OnRecvMessage(std::uint16_t type, PacketRead& reader) {
    using Net::GProtocol;
    switch (static_cast<PROTOCOL_TYPE>(type)) {
        case PROTOCOL_TYPE::E_ACCOUNT_LOGOUT: {
            // Reason 1 gives the maintenance break, 0 the overlapping login, and any other value
            // the general error.
            const std::uint8_t reason = GProtocol::OnRecv_E_ACCOUNT_LOGOUT(reader);
            AppBreak::UpdateBreakType(reason == 1   ? BreakType::Break_Maintaince
                                      : reason == 0 ? BreakType::Break_LoginOverlap
                                                    : BreakType::Break_AppError);
            break;
        }
        case PROTOCOL_TYPE::A_USER_NAME: {
            Net::AccountMessages::UserName answer;
            const Net::Result result = GProtocol::OnRecv_A_USER_NAME(reader, answer);
            // 5 is a refused name, like 1 to 4: it gets the failure text, not the success notice.
            static constexpr int failureTexts[] = {907044, 907045, 907046, 907047, 907048};
            if (result.isOK()) {
                // The balances come from the answer, so the server's totals replace the local ones
                // and no price is subtracted here.
                UserInfo& user = UserInfo::Inst();
                user.accountName(answer.name);
                user.SetMoney(MoneyType::Gold, answer.gold);
                user.SetMoney(MoneyType::Cash, answer.cash);
                MessageNotiUI::Active(907049, 2.0f, true, nullptr);
            } else if (result.server() >= 1 && result.server() <= 5) {
                // The range check keeps the index inside the five texts: result 1 takes 907044 and
                // result 5 takes 907048. Any other failure shows nothing.
                MessageNotiUI::Active(failureTexts[result.server() - 1], 2.0f, true, nullptr);
            }
            break;
        }
        case PROTOCOL_TYPE::E_ALRET: {
            Net::AccountMessages::Alerts alerts;
            GProtocol::OnRecv_E_ALRET(reader, alerts);
            // Only whether the value is nonzero is passed on; the number itself is given as 0.
            for (const auto& entry : alerts.entries)
                GameNotiManager::AddData(static_cast<GameNotiType>(entry.type), 0, entry.value != 0);
            // Run once after the whole batch, when every entry has been added.
            GameNotiManager::Inst().CheckNotiMark();
            break;
        }
        default:
            break;
    }
}
