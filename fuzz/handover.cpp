// The hand-over bodies as a broken or hostile server or client sends them: the first byte picks
// the body (E_MATCH_SERVER, E_MATCH_DATA, the match-server login), the rest is the body. A body
// that reads must write back to bytes that read the same.
#include <cstdlib>
#include <span>

#include "fuzz/Harness.h"
#include "net/LeagueMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

using namespace Net::LeagueMessages;

namespace {

template <typename Body>
void Check(std::span<const uint8_t> bytes) {
    PacketRead reader(bytes);
    Body first;
    try {
        first = Body::Read(reader);
    } catch (const PacketReadError&) {
        return;
    }
    PacketWriter once;
    if (!first.Write(once)) return;
    PacketRead again(once.Bytes());
    PacketWriter twice;
    if (!Body::Read(again).Write(twice) || twice.Bytes() != once.Bytes()) std::abort();
}

}  // namespace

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
            Check<MatchSvrInfo>(body);
            break;
        case 1:
            Check<MatchData>(body);
            break;
        default:
            Check<MatchLogin>(body);
            break;
    }
    return 0;
}
