/*
 * Turns the event message structs into packet bodies and back. Each Read takes the fields in the
 * order its matching Write puts them, so a field added, moved or resized in one has to change in
 * the other, on both ends of the connection. Lists go as a count byte followed by their entries. A
 * Write appends straight to the caller's PacketWriter, so after a false return the packet may hold
 * part of a body and is not to be sent.
 */
#include "net/EventMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::EventMessages {

namespace {

using std::int32_t;
using std::uint8_t;

// The cast fixes the field at 32 bits on the wire, whatever the width of int.
void Int(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

// Writes the braced list from left to right, so the order of the names at a call is the wire
// order.
void Ints(PacketWriter& w, std::initializer_list<int> values) {
    for (int v : values) Int(w, v);
}

// Writes a list's length ahead of its entries. 255 entries still fit; 256 would become 0 in the
// cast, so such a list is refused before any count is written. The caller has to stop there, since
// the fields before the list are already in the writer.
template <typename List>
bool Count(PacketWriter& w, const List& list) {
    if (list.size() > std::numeric_limits<uint8_t>::max()) return false;
    w.Serialize(static_cast<uint8_t>(list.size()));
    return true;
}

}  // namespace

// The body does not say whether a second int follows, so the caller has to know it from the
// message type. Without one, value stays 0.
EventRequest EventRequest::Read(PacketRead& r, bool hasValue) {
    EventRequest m;
    m.eventUID = r.ReadInt32();
    m.hasValue = hasValue;
    if (hasValue) m.value = r.ReadInt32();
    return m;
}

// hasValue decides the form, not the value: {7} writes one int, {7, 0, true} writes two, so a zero
// is still sent.
bool EventRequest::Write(PacketWriter& w) const {
    Int(w, eventUID);
    if (hasValue) Int(w, value);
    return !w.isRefused();
}

// Table id 12 gives season_special_12.
std::string SpecialUnlock::ProductID(int eventID) { return "season_special_" + std::to_string(eventID); }

SpecialUnlock SpecialUnlock::Read(PacketRead& r) {
    SpecialUnlock m;
    m.eventUID = r.ReadInt32();
    m.eventID = r.ReadInt32();
    m.receipt = r.ReadString();
    return m;
}

bool SpecialUnlock::Write(PacketWriter& w) const {
    Ints(w, {eventUID, eventID});
    // The counterpart of ReadString in Read; the two have to keep the same string form.
    w.Serialize(std::string_view(receipt));
    return !w.isRefused();
}

SeasonUpdate SeasonUpdate::Read(PacketRead& r) {
    SeasonUpdate m;
    m.eventUID = r.ReadInt32();
    m.eventID = r.ReadInt32();
    m.useItemID = r.ReadInt32();
    m.useCount = r.ReadInt32();
    return m;
}

// Four ints and nothing else, 16 bytes.
bool SeasonUpdate::Write(PacketWriter& w) const {
    Ints(w, {eventUID, eventID, useItemID, useCount});
    return !w.isRefused();
}

SeasonReward SeasonReward::Read(PacketRead& r) {
    SeasonReward m;
    m.eventUID = r.ReadInt32();
    m.eventID = r.ReadInt32();
    // The level and the flag take one byte each after the two ints, 10 bytes in all, which is why
    // Write does not pass them through Ints.
    m.stepLevel = r.ReadByte();
    m.isSpecial = r.ReadByte();
    return m;
}

bool SeasonReward::Write(PacketWriter& w) const {
    Ints(w, {eventUID, eventID});
    w.Serialize(stepLevel);
    w.Serialize(isSpecial);
    return !w.isRefused();
}

// The lists stand one behind the other, each with its own count, so the second count is found only
// when the entries of the first were read in full.
EventList EventList::Read(PacketRead& r) {
    EventList m;
    m.enterEventUID = r.ReadInt32();
    // The count is read once, as the loop starts; 0 leaves the list empty.
    for (int n = r.ReadByte(); n > 0; --n) {
        EventSetInfo e;
        e.uID = r.ReadInt32();
        e.tID = r.ReadInt32();
        e.eventState = r.ReadByte();
        e.remainStart = r.ReadInt32();
        e.remainEnd = r.ReadInt32();
        m.events.push_back(e);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        Joined j;
        j.uid = r.ReadInt32();
        j.tid = r.ReadInt32();
        j.maxCount = r.ReadInt32();
        j.currCount = r.ReadInt32();
        j.complete = r.ReadByte();
        m.joined.push_back(j);
    }
    return m;
}

bool EventList::Write(PacketWriter& w) const {
    Int(w, enterEventUID);
    if (!Count(w, events)) return false;
    for (const EventSetInfo& e : events) {
        Ints(w, {e.uID, e.tID});
        w.Serialize(e.eventState);
        Ints(w, {e.remainStart, e.remainEnd});
    }
    // The events are already written at this point, so a joined list that is too long leaves them
    // in the writer behind the false.
    if (!Count(w, joined)) return false;
    for (const Joined& j : joined) {
        Ints(w, {j.uid, j.tid, j.maxCount, j.currCount});
        w.Serialize(j.complete);
    }
    return !w.isRefused();
}

// The event id is read after a nonzero result too, as Write sends it with any result.
JoinAnswer JoinAnswer::Read(PacketRead& r) {
    JoinAnswer m;
    m.result = r.ReadByte();
    m.eventUID = r.ReadInt32();
    return m;
}

bool JoinAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Int(w, eventUID);
    return !w.isRefused();
}

namespace {

// The part the quest and the victory answer share, uid to remainEnd, 25 bytes. A change here
// changes both messages, and WriteInfoHead has to follow.
void ReadInfoHead(PacketRead& r, InfoAnswer& m) {
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    m.maxCount = r.ReadInt32();
    m.currCount = r.ReadInt32();
    m.challengeRemainCount = r.ReadInt32();
    m.complete = r.ReadByte();
    m.remainEnd = r.ReadInt32();
}

// complete is a single byte between ints, so the head cannot go out in one Ints call.
void WriteInfoHead(PacketWriter& w, const InfoAnswer& m) {
    Ints(w, {m.uid, m.tid, m.maxCount, m.currCount, m.challengeRemainCount});
    w.Serialize(m.complete);
    Int(w, m.remainEnd);
}

}  // namespace

// The quest form has neither the match-over byte nor victory entries; matchOver stays 0 and
// victories stays empty.
InfoAnswer InfoAnswer::ReadQuest(PacketRead& r) {
    InfoAnswer m;
    m.result = r.ReadByte();
    ReadInfoHead(r, m);
    for (int n = r.ReadByte(); n > 0; --n) {
        Quest q;
        q.eventQuestTID = r.ReadInt32();
        q.maxValue = r.ReadInt32();
        q.currValue = r.ReadInt32();
        q.recv = r.ReadByte();
        m.quests.push_back(q);
    }
    return m;
}

InfoAnswer InfoAnswer::ReadVictory(PacketRead& r) {
    InfoAnswer m;
    m.result = r.ReadByte();
    // Stands between the result and the shared head. Left out here, it would shift the head and
    // the list by one byte.
    m.matchOver = r.ReadByte();
    ReadInfoHead(r, m);
    for (int n = r.ReadByte(); n > 0; --n) {
        Victory v;
        v.vicCount = r.ReadInt32();
        v.recv = r.ReadByte();
        m.victories.push_back(v);
    }
    return m;
}

// Sends quests only; matchOver and victories are ignored even when they are filled.
bool InfoAnswer::WriteQuest(PacketWriter& w) const {
    w.Serialize(result);
    WriteInfoHead(w, *this);
    if (!Count(w, quests)) return false;
    for (const Quest& q : quests) {
        Ints(w, {q.eventQuestTID, q.maxValue, q.currValue});
        w.Serialize(q.recv);
    }
    return !w.isRefused();
}

// The mirror of ReadVictory: it puts matchOver before the head and ignores quests.
bool InfoAnswer::WriteVictory(PacketWriter& w) const {
    w.Serialize(result);
    w.Serialize(matchOver);
    WriteInfoHead(w, *this);
    if (!Count(w, victories)) return false;
    for (const Victory& v : victories) {
        Int(w, v.vicCount);
        w.Serialize(v.recv);
    }
    return !w.isRefused();
}

// Has the widths of the shared info head, but specialStep and totalPoint stand where the other
// answers have maxCount and currCount, so it is read by its own code.
SeasonInfoAnswer SeasonInfoAnswer::Read(PacketRead& r) {
    SeasonInfoAnswer m;
    m.result = r.ReadByte();
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    // Four bytes here, while SpecialUnlockAnswer carries its specialStep in one.
    m.specialStep = r.ReadInt32();
    m.totalPoint = r.ReadInt32();
    m.challengeRemainCount = r.ReadInt32();
    m.complete = r.ReadByte();
    m.remainEnd = r.ReadInt32();
    for (int n = r.ReadByte(); n > 0; --n) {
        Step s;
        s.step = r.ReadByte();
        s.normalState = r.ReadByte();
        s.specialState = r.ReadByte();
        m.steps.push_back(s);
    }
    return m;
}

bool SeasonInfoAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Ints(w, {uid, tid, specialStep, totalPoint, challengeRemainCount});
    w.Serialize(complete);
    Int(w, remainEnd);
    if (!Count(w, steps)) return false;
    // Three bytes for each step: ten steps take 30 bytes after the count.
    for (const Step& s : steps) {
        w.Serialize(s.step);
        w.Serialize(s.normalState);
        w.Serialize(s.specialState);
    }
    return !w.isRefused();
}

SlotInfoAnswer SlotInfoAnswer::Read(PacketRead& r) {
    SlotInfoAnswer m;
    m.result = r.ReadByte();
    // The array of pointers is the wire order: eleven ints, 44 bytes. It has to match the Ints
    // call in Write name for name. Unlike the other info answers this one has no complete byte,
    // and remainEnd comes before the use counts.
    for (int* field : {&m.uid, &m.tid, &m.maxCount, &m.stackCount, &m.challengeRemainCount, &m.remainEnd,
                       &m.freeCount, &m.goldCount, &m.diaCount, &m.todayCount, &m.slotRemainTime})
        *field = r.ReadInt32();
    m.rewardStep = r.ReadByte();
    for (int n = r.ReadByte(); n > 0; --n) {
        Item item;
        item.slot = r.ReadInt32();
        item.count = r.ReadInt32();
        m.items.push_back(item);
    }
    return m;
}

bool SlotInfoAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Ints(w, {uid, tid, maxCount, stackCount, challengeRemainCount, remainEnd, freeCount, goldCount, diaCount,
             todayCount, slotRemainTime});
    w.Serialize(rewardStep);
    if (!Count(w, items)) return false;
    for (const Item& item : items) Ints(w, {item.slot, item.count});
    return !w.isRefused();
}

MatchEnterAnswer MatchEnterAnswer::Read(PacketRead& r) {
    MatchEnterAnswer m;
    m.result = r.ReadByte();
    m.searchSecond = r.ReadInt32();
    return m;
}

bool MatchEnterAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Int(w, searchSecond);
    return !w.isRefused();
}

MatchOverAnswer MatchOverAnswer::Read(PacketRead& r) {
    MatchOverAnswer m;
    m.result = r.ReadByte();
    // An answer with another result ends after this byte, and reading on would run past its body.
    // The remaining fields keep their zeros.
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    // An int of the layout that is not kept. It still has to be read, or gold would take its value
    // and each field after it the value of its neighbour.
    r.ReadInt32();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.currCount = r.ReadInt32();
    m.challengeRemainCount = r.ReadInt32();
    m.itemBoxKey = r.ReadInt32();
    return m;
}

bool MatchOverAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    // The 0 fills the int that Read passes over.
    if (result == 0) Ints(w, {uid, 0, gold, cash, currCount, challengeRemainCount, itemBoxKey});
    return !w.isRefused();
}

// The kind decides the layout but is not in the body, so it has to come from the message type.
// With result 0 a quest answer is 17 bytes (result, uid, value, itemBoxKey, currCount), a victory
// answer 13 without currCount, and a complete answer 9 without value as well.
RewardAnswer RewardAnswer::Read(PacketRead& r, Kind kind) {
    RewardAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    if (kind != Kind::Complete) m.value = r.ReadInt32();
    m.itemBoxKey = r.ReadInt32();
    if (kind == Kind::Quest) m.currCount = r.ReadInt32();
    return m;
}

// Has to be given the kind the reader will use for this message; the same two conditions as in
// Read choose the fields.
bool RewardAnswer::Write(PacketWriter& w, Kind kind) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    Int(w, uid);
    if (kind != Kind::Complete) Int(w, value);
    Int(w, itemBoxKey);
    if (kind == Kind::Quest) Int(w, currCount);
    return !w.isRefused();
}

ResetAnswer ResetAnswer::Read(PacketRead& r) {
    ResetAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    m.challengeRemainCount = r.ReadInt32();
    // gold comes before cash here; SlotSpinAnswer has them the other way round.
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    return m;
}

bool ResetAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result == 0) Ints(w, {uid, challengeRemainCount, gold, cash});
    return !w.isRefused();
}

SeasonUpdateAnswer SeasonUpdateAnswer::Read(PacketRead& r) {
    SeasonUpdateAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    // One byte between ints, so Write splits its ints into two calls around it.
    m.step = r.ReadByte();
    m.totalPoint = r.ReadInt32();
    m.useItemID = r.ReadInt32();
    m.useCount = r.ReadInt32();
    m.cash = r.ReadInt32();
    return m;
}

bool SeasonUpdateAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    Ints(w, {uid, tid});
    w.Serialize(step);
    Ints(w, {totalPoint, useItemID, useCount, cash});
    return !w.isRefused();
}

SeasonRewardAnswer SeasonRewardAnswer::Read(PacketRead& r) {
    SeasonRewardAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    m.step = r.ReadByte();
    m.special = r.ReadByte();
    m.itemBoxKey = r.ReadInt32();
    return m;
}

bool SeasonRewardAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    Ints(w, {uid, tid});
    w.Serialize(step);
    w.Serialize(special);
    Int(w, itemBoxKey);
    return !w.isRefused();
}

// Ten bytes with result 0, the single byte of specialStep last; one byte otherwise.
SpecialUnlockAnswer SpecialUnlockAnswer::Read(PacketRead& r) {
    SpecialUnlockAnswer m;
    m.result = r.ReadByte();
    if (m.result != 0) return m;
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    m.specialStep = r.ReadByte();
    return m;
}

bool SpecialUnlockAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    if (result != 0) return !w.isRefused();
    Ints(w, {uid, tid});
    w.Serialize(specialStep);
    return !w.isRefused();
}

SlotSpinAnswer SlotSpinAnswer::Read(PacketRead& r) {
    SlotSpinAnswer m;
    m.result = r.ReadByte();
    // Eleven ints again, but not in the order of SlotInfoAnswer: stackCount follows the four use
    // counts, and cash precedes gold. They are read whatever the result says.
    for (int* field : {&m.uid, &m.tid, &m.freeCount, &m.goldCount, &m.diaCount, &m.todayCount, &m.stackCount,
                       &m.cash, &m.gold, &m.itemBoxKey, &m.slotItemIndex})
        *field = r.ReadInt32();
    return m;
}

bool SlotSpinAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Ints(w, {uid, tid, freeCount, goldCount, diaCount, todayCount, stackCount, cash, gold, itemBoxKey,
             slotItemIndex});
    return !w.isRefused();
}

StackRewardAnswer StackRewardAnswer::Read(PacketRead& r) {
    StackRewardAnswer m;
    m.result = r.ReadByte();
    m.uid = r.ReadInt32();
    m.tid = r.ReadInt32();
    // A byte of the layout that is passed over; the one after it is the reward step.
    r.ReadByte();
    m.rewardStep = r.ReadByte();
    m.itemBoxKey = r.ReadInt32();
    return m;
}

bool StackRewardAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    Ints(w, {uid, tid});
    // Holds the place of the byte Read passes over. The uint8_t keeps it one byte wide, where a
    // plain 0 is an int.
    w.Serialize(uint8_t{0});
    w.Serialize(rewardStep);
    Int(w, itemBoxKey);
    return !w.isRefused();
}

}  // namespace Net::EventMessages
