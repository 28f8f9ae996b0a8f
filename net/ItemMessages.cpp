/*
 * Turns the item-box and unlock bodies into bytes and back. Each Read takes the fields in the
 * order its Write puts them, so a change to one needs the same change in the other; a Write ends
 * by reporting whether the writer refused anything.
 */
#include "net/ItemMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::ItemMessages {

namespace {

using std::int32_t;
using std::uint8_t;

void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

}  // namespace

ItemBoxOpening ItemBoxOpening::Read(PacketRead& r) {
    ItemBoxOpening m;
    m.key = r.ReadInt32();
    m.itemID = r.ReadInt32();
    return m;
}

bool ItemBoxOpening::Write(PacketWriter& w) const {
    WriteInt(w, key);
    WriteInt(w, itemID);
    return !w.isRefused();
}

OpeningAnswer OpeningAnswer::Read(PacketRead& r) {
    OpeningAnswer m;
    m.result = r.ReadByte();
    // A non-zero result ends the body here, so the other fields keep their zeros.
    if (m.result != 0) return m;
    m.key = r.ReadInt32();
    // Read and dropped to stay aligned with itemID; Write puts a 0 in this place.
    r.ReadByte();
    m.itemID = r.ReadInt32();
    m.itemCount = r.ReadInt32();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.ccoin = r.ReadInt32();
    m.isOpen = r.ReadByte();
    // The next key is on the wire only with the flag set; otherwise it stays 0.
    if (m.isOpen != 0) m.nextKey = r.ReadInt32();
    return m;
}

bool OpeningAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    WriteInt(w, key);
    w.Serialize(uint8_t{0});
    WriteInt(w, itemID);
    WriteInt(w, itemCount);
    WriteInt(w, gold);
    WriteInt(w, cash);
    WriteInt(w, ccoin);
    w.Serialize(isOpen);
    if (isOpen != 0) WriteInt(w, nextKey);
    return !w.isRefused();
}

BoxInfoAnswer BoxInfoAnswer::Read(PacketRead& r) {
    BoxInfoAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.key = r.ReadInt32();
    m.itemID = r.ReadInt32();
    m.itemCount = r.ReadInt32();
    m.bundleCount = r.ReadInt32();
    // The count byte is read once, as the loop starts; 0 leaves the list empty.
    for (int n = r.ReadByte(); n > 0; --n) {
        Taken t;
        t.itemID = r.ReadInt32();
        t.count = r.ReadInt32();
        m.taken.push_back(t);
    }
    return m;
}

bool BoxInfoAnswer::Write(PacketWriter& w) const {
    // Tested before the first write, as 256 entries would narrow to a count of 0. It also applies
    // to a non-zero result, where the list is not sent.
    if (taken.size() > std::numeric_limits<uint8_t>::max()) return false;
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    WriteInt(w, key);
    WriteInt(w, itemID);
    WriteInt(w, itemCount);
    WriteInt(w, bundleCount);
    w.Serialize(static_cast<uint8_t>(taken.size()));
    for (const Taken& t : taken) {
        WriteInt(w, t.itemID);
        WriteInt(w, t.count);
    }
    return !w.isRefused();
}

Unlock Unlock::Read(PacketRead& r) {
    Unlock m;
    for (int n = r.ReadByte(); n > 0; --n) m.ids.push_back(r.ReadInt32());
    return m;
}

bool Unlock::Write(PacketWriter& w) const {
    // 255 ids still fit the count byte; 256 fail before anything is written.
    if (ids.size() > std::numeric_limits<uint8_t>::max()) return false;
    w.Serialize(static_cast<uint8_t>(ids.size()));
    for (int id : ids) WriteInt(w, id);
    return !w.isRefused();
}

}  // namespace Net::ItemMessages
