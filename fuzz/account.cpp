// The account and profile bodies as a broken or hostile server or client sends them: the first
// byte picks the body (A_ACCOUNT_INFO, A_OPPONENT_INFO, R_OPPONENT_INFO, A_EMBLEM_TAKEON,
// E_EMBLEM_UNLOCK, A_USER_NAME, E_ALRET, A_ACCOUNTID, R_LINEUP_COPY), the rest is the body. A body
// that reads must write back to bytes that read the same.
#include <span>

#include "fuzz/Harness.h"
#include "fuzz/RoundTrip.h"
#include "net/AccountMessages.h"
#include "net/LineupMessages.h"
#include "net/TeamCreateMessages.h"

using namespace Net::AccountMessages;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    std::span<const uint8_t> body(data + 1, size - 1);
    switch (data[0] % 9) {
        case 0:
            fuzz::RoundTrip<AccountInfo>(body);
            break;
        case 1:
            fuzz::RoundTrip<OpponentInfo>(body);
            break;
        case 2:
            fuzz::RoundTrip<OpponentRequest>(body);
            break;
        case 3:
            fuzz::RoundTrip<EmblemTakeOn>(body);
            break;
        case 4:
            fuzz::RoundTrip<EmblemUnlock>(body);
            break;
        case 5:
            fuzz::RoundTrip<UserName>(body);
            break;
        case 6:
            fuzz::RoundTrip<Alerts>(body);
            break;
        case 7:
            fuzz::RoundTrip<Net::TeamCreateMessages::AccountIdAnswer>(body);
            break;
        default:
            fuzz::RoundTrip<Net::LineupMessages::LineupCopy>(body);
            break;
    }
    return 0;
}
