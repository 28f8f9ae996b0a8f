/*
 * Writes and reads the roster, lineup and costume messages as untagged fields, so a Read and its
 * Write must keep the same order and widths. Answers open with a result byte: on a nonzero result
 * Read returns with the remaining members at their defaults, and Write stops after that byte.
 * Lists are a one-byte count plus entries, refused when longer than 255. Some answers wrap a
 * request's struct and hand the rest of the job to it.
 */
#include "net/LineupMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::LineupMessages {

namespace {

using std::int32_t;
using std::uint8_t;

// Guards the cast to a one-byte count: 255 entries pass, while 256 would be sent as 0.
template <typename T>
bool FitsCount(const std::vector<T>& list) {
    return list.size() <= std::numeric_limits<uint8_t>::max();
}

void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

// Three slot layouts exist here: this one is id, position, index; LineupCopy uses position, index,
// id; LineupOptimize uses index, id, position. All take six bytes, so mixing them up would read
// without an error and give wrong values.
SlotPlace ReadPlace(PacketRead& r) {
    SlotPlace p;
    p.playerID = r.ReadInt32();
    p.position = r.ReadByte();
    p.index = r.ReadByte();
    return p;
}

void WritePlace(PacketWriter& w, const SlotPlace& p) {
    WriteInt(w, p.playerID);
    w.Serialize(p.position);
    w.Serialize(p.index);
}

}  // namespace

SwapRequest SwapRequest::Read(PacketRead& r) {
    SwapRequest m;
    m.first = r.ReadInt32();
    m.second = r.ReadInt32();
    return m;
}

bool SwapRequest::Write(PacketWriter& w) const {
    WriteInt(w, first);
    WriteInt(w, second);
    return !w.isRefused();
}

SwapAnswer SwapAnswer::Read(PacketRead& r) {
    SwapAnswer m;
    m.result = r.ReadByte();
    // A failed answer ends here; reading on would run past the end of the body.
    if (m.result != 0) return m;
    m.a = ReadPlace(r);
    m.b = ReadPlace(r);
    return m;
}

bool SwapAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result == 0) {
        WritePlace(w, a);
        WritePlace(w, b);
    }
    return !w.isRefused();
}

InvenSwapAnswer InvenSwapAnswer::Read(PacketRead& r) {
    InvenSwapAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    // The id has to be read even where nobody uses it, because the incoming card's place follows
    // it.
    m.outPlayerID = r.ReadInt32();
    m.in = ReadPlace(r);
    return m;
}

bool InvenSwapAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result == 0) {
        WriteInt(w, outPlayerID);
        WritePlace(w, in);
    }
    return !w.isRefused();
}

// The same struct serves as the request and as the body of LineupCopyAnswer, so a change to this
// layout changes both messages.
LineupCopy LineupCopy::Read(PacketRead& r) {
    LineupCopy m;
    m.rosterNo = r.ReadByte();
    const int n = r.ReadByte();
    for (int i = 0; i < n; ++i) {
        CopySlot s;
        s.position = r.ReadByte();
        s.index = r.ReadByte();
        s.playerID = r.ReadInt32();
        m.slots.push_back(s);
    }
    return m;
}

bool LineupCopy::Write(PacketWriter& w) const {
    // Tested before the roster number, so a refusal for length adds nothing from this struct to
    // the writer.
    if (!FitsCount(slots)) return false;
    w.Serialize(rosterNo);
    w.Serialize(static_cast<uint8_t>(slots.size()));
    for (const CopySlot& s : slots) {
        w.Serialize(s.position);
        w.Serialize(s.index);
        WriteInt(w, s.playerID);
    }
    return !w.isRefused();
}

bool LineupCopyAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    // On success both the list check and the refusal check come from lineup.Write.
    return result != 0 ? !w.isRefused() : lineup.Write(w);
}

LineupOptimize LineupOptimize::Read(PacketRead& r) {
    LineupOptimize m;
    m.rosterNo = r.ReadByte();
    const int n = r.ReadByte();
    for (int i = 0; i < n; ++i) {
        OptimizeSlot s;
        s.index = r.ReadByte();
        s.playerID = r.ReadInt32();
        s.position = r.ReadByte();
        m.slots.push_back(s);
    }
    return m;
}

bool LineupOptimize::Write(PacketWriter& w) const {
    if (!FitsCount(slots)) return false;
    w.Serialize(rosterNo);
    w.Serialize(static_cast<uint8_t>(slots.size()));
    for (const OptimizeSlot& s : slots) {
        w.Serialize(s.index);
        WriteInt(w, s.playerID);
        w.Serialize(s.position);
    }
    return !w.isRefused();
}

LineupOptimizeAnswer LineupOptimizeAnswer::Read(PacketRead& r) {
    LineupOptimizeAnswer m;
    m.result = r.ReadByte();
    if (m.result == 0) m.lineup = LineupOptimize::Read(r);
    return m;
}

bool LineupOptimizeAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    return result != 0 ? !w.isRefused() : lineup.Write(w);
}

LevelUpAnswer LevelUpAnswer::Read(PacketRead& r) {
    LevelUpAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.playerID = r.ReadInt32();
    m.level = r.ReadByte();
    m.accountExp = r.ReadInt32();
    const int n = r.ReadByte();
    for (int i = 0; i < n; ++i) {
        ItemUse use;
        use.itemID = r.ReadInt32();
        use.count = r.ReadInt32();
        m.items.push_back(use);
    }
    // Three ints between the items and the token total are read and dropped; Write fills them with
    // zeros. Taking the loop out of one side would make totalToken start twelve bytes off.
    for (int skipped = 0; skipped < 3; ++skipped) r.ReadInt32();
    m.totalToken = r.ReadInt32();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.ccoin = r.ReadInt32();
    return m;
}

bool LevelUpAnswer::Write(PacketWriter& w) const {
    // Comes before the result byte so that nothing is written for an over-long list; this holds
    // for a failed answer too.
    if (!FitsCount(items)) return false;
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    WriteInt(w, playerID);
    w.Serialize(level);
    WriteInt(w, accountExp);
    w.Serialize(static_cast<uint8_t>(items.size()));
    for (const ItemUse& use : items) {
        WriteInt(w, use.itemID);
        WriteInt(w, use.count);
    }
    for (int skipped = 0; skipped < 3; ++skipped) WriteInt(w, 0);
    WriteInt(w, totalToken);
    WriteInt(w, gold);
    WriteInt(w, cash);
    WriteInt(w, ccoin);
    return !w.isRefused();
}

CostumeUpdate CostumeUpdate::Read(PacketRead& r) {
    CostumeUpdate m;
    m.playerID = r.ReadInt32();
    m.costumeID = r.ReadInt32();
    m.period = r.ReadByte();
    return m;
}

bool CostumeUpdate::Write(PacketWriter& w) const {
    WriteInt(w, playerID);
    WriteInt(w, costumeID);
    w.Serialize(period);
    return !w.isRefused();
}

CostumeUpdateAnswer CostumeUpdateAnswer::Read(PacketRead& r) {
    CostumeUpdateAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.playerID = r.ReadInt32();
    m.costumeID = r.ReadInt32();
    m.infinite = r.ReadByte();
    // Present on the wire whatever infinite says, so it is read without a condition.
    m.remainSeconds = r.ReadInt32();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.ccoin = r.ReadInt32();
    return m;
}

bool CostumeUpdateAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    WriteInt(w, playerID);
    WriteInt(w, costumeID);
    w.Serialize(infinite);
    WriteInt(w, remainSeconds);
    WriteInt(w, gold);
    WriteInt(w, cash);
    WriteInt(w, ccoin);
    return !w.isRefused();
}

CostumeTakeOn CostumeTakeOn::Read(PacketRead& r) {
    CostumeTakeOn m;
    m.playerID = r.ReadInt32();
    m.costumeNo = r.ReadInt32();
    return m;
}

bool CostumeTakeOn::Write(PacketWriter& w) const {
    WriteInt(w, playerID);
    WriteInt(w, costumeNo);
    return !w.isRefused();
}

CostumeTakeOnAnswer CostumeTakeOnAnswer::Read(PacketRead& r) {
    CostumeTakeOnAnswer m;
    m.result = r.ReadByte();
    // The answer has the same two fields as the request, so CostumeTakeOn does the reading; on a
    // nonzero result worn keeps its zeros.
    if (m.result == 0) m.worn = CostumeTakeOn::Read(r);
    return m;
}

bool CostumeTakeOnAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    return result != 0 ? !w.isRefused() : worn.Write(w);
}

}  // namespace Net::LineupMessages
