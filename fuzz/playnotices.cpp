// A peer's play notice as a broken or hostile relay delivers it: the first byte picks the notice,
// the rest is its body. A notice that is read must write back to a body that reads the same.
#include <cstdlib>
#include <span>

#include "fuzz/Harness.h"
#include "match/fielding/PacketHandler.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

using namespace Zelt::Mechanism;

namespace {

template <typename Record>
void RoundTrip(const std::optional<Record>& first, std::optional<Record> (*read)(PacketRead&)) {
    if (!first) return;
    PacketWriter once;
    PacketHandler::Write(once, *first);
    PacketRead again(once.Bytes());
    std::optional<Record> second = read(again);
    if (!second) std::abort();
    PacketWriter twice;
    PacketHandler::Write(twice, *second);
    if (twice.Bytes() != once.Bytes()) std::abort();
}

template <typename Record>
void Check(std::span<const uint8_t> body, std::optional<Record> (*read)(PacketRead&)) {
    PacketRead reader(body);
    RoundTrip(read(reader), read);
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
    switch (data[0] % 6) {
        case 0:
            Check(body, &PacketHandler::OnRunnerBaseReach);
            break;
        case 1:
            Check(body, &PacketHandler::OnRunnerChangeToBase);
            break;
        case 2:
            Check(body, &PacketHandler::OnDefenderRunToBase);
            break;
        case 3:
            Check(body, &PacketHandler::OnDefenderThrow);
            break;
        case 4:
            Check(body, &PacketHandler::OnDefenderTag);
            break;
        default:
            Check(body, &PacketHandler::OnDefenderFormationBehav);
            break;
    }
    return 0;
}
