// The hand-over bodies as a broken or hostile server or client sends them: the first byte picks
// the body (E_MATCH_SERVER, E_MATCH_DATA, the match-server login), the rest is the body. A body
// that reads must write back to bytes that read the same.
#include <span>

#include "fuzz/Harness.h"
#include "fuzz/RoundTrip.h"
#include "net/LeagueMessages.h"

using namespace Net::LeagueMessages;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::Setup();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    std::span<const uint8_t> body(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            fuzz::RoundTrip<MatchSvrInfo>(body);
            break;
        case 1:
            fuzz::RoundTrip<MatchData>(body);
            break;
        default:
            fuzz::RoundTrip<MatchLogin>(body);
            break;
    }
    return 0;
}
