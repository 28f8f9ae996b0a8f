/*
 * Converts the quest messages between structs and bytes. Each Read and its Write go through the
 * same fields in the same order, and that order is the whole format, so a change to one needs the
 * same change in the other. Lists are a count byte followed by fixed-size records, handled by the
 * helpers that the messages share.
 */
#include "net/QuestMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::QuestMessages {

namespace {

// The cast pins the field to four bytes on the wire.
void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<std::int32_t>(value)); }

// 255 entries pass; 256 return false before the count is written. The writer is not marked refused
// by this, so callers must pass the false on.
template <typename List>
bool WriteCount(PacketWriter& w, const List& list) {
    if (list.size() > std::numeric_limits<std::uint8_t>::max()) return false;
    w.Serialize(static_cast<std::uint8_t>(list.size()));
    return true;
}

std::vector<Quest> ReadQuests(PacketRead& r) {
    std::vector<Quest> list;
    // The count is read once, and 0 gives an empty list. If the body ends inside a record, the
    // exception leaves here and the partial list is lost.
    for (int n = r.ReadByte(); n > 0; --n) {
        Quest q;
        q.questUID = r.ReadInt32();
        q.questID = r.ReadInt32();
        q.currentValue = r.ReadInt32();
        q.maxValue = r.ReadInt32();
        q.seconds = r.ReadInt32();
        list.push_back(q);
    }
    return list;
}

// Each quest takes 5 x 4 = 20 bytes, in the order ReadQuests expects.
bool WriteQuests(PacketWriter& w, const std::vector<Quest>& list) {
    if (!WriteCount(w, list)) return false;
    for (const Quest& q : list) {
        WriteInt(w, q.questUID);
        WriteInt(w, q.questID);
        WriteInt(w, q.currentValue);
        WriteInt(w, q.maxValue);
        WriteInt(w, q.seconds);
    }
    return true;
}

std::vector<QuestProgress::Entry> ReadEntries(PacketRead& r) {
    std::vector<QuestProgress::Entry> list;
    for (int n = r.ReadByte(); n > 0; --n) {
        QuestProgress::Entry e;
        e.questID = r.ReadInt32();
        e.prev = r.ReadInt32();
        e.plus = r.ReadInt32();
        e.max = r.ReadInt32();
        list.push_back(e);
    }
    return list;
}

// Each entry takes 4 x 4 = 16 bytes, in the order ReadEntries expects.
bool WriteEntries(PacketWriter& w, const std::vector<QuestProgress::Entry>& list) {
    if (!WriteCount(w, list)) return false;
    for (const QuestProgress::Entry& e : list) {
        WriteInt(w, e.questID);
        WriteInt(w, e.prev);
        WriteInt(w, e.plus);
        WriteInt(w, e.max);
    }
    return true;
}

}  // namespace

QuestList QuestList::Read(PacketRead& r) {
    QuestList m;
    m.refreshRemainSecond = r.ReadInt32();
    // Both lists have the same layout, so swapping these two reads would raise no error and just
    // exchange the quests.
    m.timeQuest = ReadQuests(r);
    m.normalQuest = ReadQuests(r);
    return m;
}

bool QuestList::Write(PacketWriter& w) const {
    WriteInt(w, refreshRemainSecond);
    // The first failure stops the rest. By then the seconds and perhaps the first list are in the
    // writer, so on false its bytes must be discarded. With both lists empty the body is 4 + 1 + 1
    // = 6 bytes.
    return WriteQuests(w, timeQuest) && WriteQuests(w, normalQuest) && !w.isRefused();
}

QuestRefresh QuestRefresh::Read(PacketRead& r) {
    QuestRefresh m;
    m.result = r.ReadByte();
    m.questUID = r.ReadInt32();
    m.questID = r.ReadInt32();
    m.maxValue = r.ReadInt32();
    m.refreshSecond = r.ReadInt32();
    return m;
}

// Has a fixed size of 1 + 4 x 4 = 17 bytes, with no early end on a failed result.
bool QuestRefresh::Write(PacketWriter& w) const {
    w.Serialize(result);
    WriteInt(w, questUID);
    WriteInt(w, questID);
    WriteInt(w, maxValue);
    WriteInt(w, refreshSecond);
    return !w.isRefused();
}

QuestReward QuestReward::Read(PacketRead& r) {
    QuestReward m;
    m.result = r.ReadByte();
    m.questUID = r.ReadInt32();
    m.itemBoxKey = r.ReadInt32();
    return m;
}

bool QuestReward::Write(PacketWriter& w) const {
    w.Serialize(result);
    WriteInt(w, questUID);
    WriteInt(w, itemBoxKey);
    return !w.isRefused();
}

QuestProgress QuestProgress::Read(PacketRead& r) {
    QuestProgress m;
    m.normal = ReadEntries(r);
    m.event = ReadEntries(r);
    return m;
}

bool QuestProgress::Write(PacketWriter& w) const {
    // Normal entries go first, as Read expects; nothing on the wire tells the two lists apart.
    return WriteEntries(w, normal) && WriteEntries(w, event) && !w.isRefused();
}

}  // namespace Net::QuestMessages
