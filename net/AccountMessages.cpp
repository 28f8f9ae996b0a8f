/*
 * Turns account message bodies into structs and back, through a PacketRead or PacketWriter that
 * the caller supplies. The wire carries no field names or tags, so position alone gives a value
 * its meaning: each Read and its Write must list the same fields in the same order and width, and
 * both ends must change together. Lists travel as a one-byte count followed by their entries,
 * while the emblem arrays have a fixed size and no count. Writers check list lengths before the
 * first byte goes out and report the writer's own refusal at the end.
 */
#include "net/AccountMessages.h"

#include <limits>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::AccountMessages {

namespace {

using std::int32_t;
using std::uint8_t;

// Has to be asked before Count, whose cast would wrap: 255 entries fit, but 256 would be announced
// as 0 and the reader would take the first entry for the next field.
template <typename T>
bool FitsCount(const std::vector<T>& list) {
    return list.size() <= std::numeric_limits<uint8_t>::max();
}

void Count(PacketWriter& w, std::size_t n) { w.Serialize(static_cast<uint8_t>(n)); }

// Pins the wire type to int32_t, the counterpart of ReadInt32, whatever overloads Serialize has
// for other integer types.
void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

}  // namespace

AccountLogin AccountLogin::Read(PacketRead& r) {
    AccountLogin m;
    m.userID = r.ReadStringA();
    m.version = r.ReadStringA();
    m.deviceName = r.ReadStringA();
    m.market = r.ReadInt32();
    m.language = r.ReadInt32();
    m.push = r.ReadInt32();
    m.deviceTime = r.ReadDouble();
    return m;
}

// The two string forms are not interchangeable: what SerializeA writes is read by ReadStringA, and
// what Serialize writes from a string_view is read by ReadString.
bool AccountLogin::Write(PacketWriter& w) const {
    w.SerializeA(userID);
    w.SerializeA(version);
    w.SerializeA(deviceName);
    // Only the low byte of market and language is kept, though each still occupies a full int32:
    // 300 goes out as 44 and -1 as 255. Read applies no mask of its own.
    WriteInt(w, market & 0xFF);
    WriteInt(w, language & 0xFF);
    WriteInt(w, push);
    w.Serialize(deviceTime);
    return !w.isRefused();
}

LoginAnswer LoginAnswer::Read(PacketRead& r) {
    LoginAnswer m;
    m.result = r.ReadByte();
    // Other results end the message after this one byte, so reading on would run past the body.
    // The remaining members then keep their defaults.
    if (!m.hasBody()) return m;
    m.userKey = r.ReadInt32();
    m.address = r.ReadString();
    m.port = r.ReadUInt16();
    m.loginToken = r.ReadInt32();
    // Consumes the byte that Write fills with zero; its value is dropped.
    r.ReadByte();
    return m;
}

bool LoginAnswer::Write(PacketWriter& w) const {
    w.Serialize(result);
    // Uses the same hasBody() test as Read, so the two agree on the length: result 4 is followed
    // by the body, result 1 by nothing.
    if (hasBody()) {
        WriteInt(w, userKey);
        w.Serialize(std::string_view(address));
        w.Serialize(port);
        WriteInt(w, loginToken);
        w.Serialize(uint8_t{0});
    }
    return !w.isRefused();
}

GameData GameData::Read(PacketRead& r) {
    GameData m;
    m.accountID = r.ReadInt32();
    m.teamName = r.ReadString();
    m.nation = r.ReadInt32();
    m.exp = r.ReadInt32();
    m.mainPlayerID = r.ReadInt32();
    m.rosterNo = r.ReadByte();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.ccoin = r.ReadInt32();
    // The array size sets how many ids are read, so changing it in the header changes the wire
    // layout.
    for (int& id : m.emblems) id = r.ReadInt32();
    // The count is read once, into an int, when the loop starts; 0 skips the loop and 255 is the
    // largest possible. The type is read in its own statement, ahead of the value, to follow wire
    // order.
    for (int n = r.ReadByte(); n > 0; --n) {
        const uint8_t type = r.ReadByte();
        m.notifications.push_back({type, r.ReadByte()});
    }
    m.createDate = r.ReadDouble();
    m.itemOpenKey = r.ReadInt32();
    m.tutorialState = r.ReadByte();
    m.tutorialContents = r.ReadInt32();
    m.tutorialStep = r.ReadInt32();
    return m;
}

bool GameData::Write(PacketWriter& w) const {
    // Returning here leaves the writer untouched by this message.
    if (!FitsCount(notifications)) return false;
    WriteInt(w, accountID);
    w.Serialize(std::string_view(teamName));
    WriteInt(w, nation);
    WriteInt(w, exp);
    WriteInt(w, mainPlayerID);
    w.Serialize(rosterNo);
    WriteInt(w, gold);
    WriteInt(w, cash);
    WriteInt(w, ccoin);
    for (int id : emblems) WriteInt(w, id);
    Count(w, notifications.size());
    for (const Notification& n : notifications) {
        w.Serialize(n.type);
        w.Serialize(n.value);
    }
    w.Serialize(createDate);
    WriteInt(w, itemOpenKey);
    w.Serialize(tutorialState);
    WriteInt(w, tutorialContents);
    WriteInt(w, tutorialStep);
    return !w.isRefused();
}

// Five counted lists stand back to back with no marker between them. One entry field too many or
// too few would shift everything behind it, including the next list's count. Each entry is filled
// completely before it is appended.
CardData CardData::Read(PacketRead& r) {
    CardData m;
    for (int n = r.ReadByte(); n > 0; --n) {
        OpenCard c;
        c.playerID = r.ReadInt32();
        c.seconds = r.ReadInt32();
        m.openCards.push_back(c);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        OwnedCard c;
        c.playerID = r.ReadInt32();
        c.totalToken = r.ReadInt32();
        c.level = r.ReadByte();
        c.isNew = r.ReadByte();
        c.costume = r.ReadInt32();
        m.cards.push_back(c);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        LineupSlot s;
        s.rosterNo = r.ReadByte();
        s.position = r.ReadByte();
        s.index = r.ReadByte();
        s.playerID = r.ReadInt32();
        m.lineups.push_back(s);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        Item i;
        i.itemID = r.ReadInt32();
        i.count = r.ReadInt32();
        m.items.push_back(i);
    }
    for (int n = r.ReadByte(); n > 0; --n) {
        Costume c;
        c.playerID = r.ReadInt32();
        c.costumeID = r.ReadInt32();
        c.infinite = r.ReadByte();
        c.remainSeconds = r.ReadInt32();
        m.costumes.push_back(c);
    }
    return m;
}

bool CardData::Write(PacketWriter& w) const {
    // All five lists are checked together before anything is written; a check placed at each list
    // could fail with the earlier lists already in the packet.
    if (!FitsCount(openCards) || !FitsCount(cards) || !FitsCount(lineups) || !FitsCount(items) ||
        !FitsCount(costumes))
        return false;
    Count(w, openCards.size());
    for (const OpenCard& c : openCards) {
        WriteInt(w, c.playerID);
        WriteInt(w, c.seconds);
    }
    Count(w, cards.size());
    for (const OwnedCard& c : cards) {
        WriteInt(w, c.playerID);
        WriteInt(w, c.totalToken);
        w.Serialize(c.level);
        w.Serialize(c.isNew);
        WriteInt(w, c.costume);
    }
    Count(w, lineups.size());
    for (const LineupSlot& s : lineups) {
        w.Serialize(s.rosterNo);
        w.Serialize(s.position);
        w.Serialize(s.index);
        WriteInt(w, s.playerID);
    }
    Count(w, items.size());
    for (const Item& i : items) {
        WriteInt(w, i.itemID);
        WriteInt(w, i.count);
    }
    Count(w, costumes.size());
    for (const Costume& c : costumes) {
        WriteInt(w, c.playerID);
        WriteInt(w, c.costumeID);
        w.Serialize(c.infinite);
        WriteInt(w, c.remainSeconds);
    }
    return !w.isRefused();
}

UserName UserName::Read(PacketRead& r) {
    UserName m;
    m.result = r.ReadByte();
    m.name = r.ReadString();
    m.gold = r.ReadInt32();
    m.cash = r.ReadInt32();
    m.changeCount = r.ReadInt32();
    return m;
}

// Unlike LoginAnswer, the layout does not depend on the result, so a failing answer still has to
// carry the name and the three numbers.
bool UserName::Write(PacketWriter& w) const {
    w.Serialize(result);
    w.Serialize(std::string_view(name));
    WriteInt(w, gold);
    WriteInt(w, cash);
    WriteInt(w, changeCount);
    return !w.isRefused();
}

// Entries have the same two-byte form as the notifications in GameData, whose struct is reused
// here.
Alerts Alerts::Read(PacketRead& r) {
    Alerts m;
    for (int n = r.ReadByte(); n > 0; --n) {
        const uint8_t type = r.ReadByte();
        m.entries.push_back({type, r.ReadByte()});
    }
    return m;
}

bool Alerts::Write(PacketWriter& w) const {
    if (!FitsCount(entries)) return false;
    Count(w, entries.size());
    for (const GameData::Notification& n : entries) {
        w.Serialize(n.type);
        w.Serialize(n.value);
    }
    return !w.isRefused();
}

EmblemUnlock EmblemUnlock::Read(PacketRead& r) {
    EmblemUnlock m;
    for (int n = r.ReadByte(); n > 0; --n) m.emblemIDs.push_back(r.ReadInt32());
    return m;
}

bool EmblemUnlock::Write(PacketWriter& w) const {
    // An empty list passes and is sent as a lone zero count.
    if (!FitsCount(emblemIDs)) return false;
    Count(w, emblemIDs.size());
    for (int id : emblemIDs) WriteInt(w, id);
    return !w.isRefused();
}

AccountInfo AccountInfo::Read(PacketRead& r) {
    AccountInfo m;
    m.teamName = r.ReadString();
    m.userID = r.ReadStringA();
    m.exp = r.ReadInt32();
    m.nation = r.ReadInt32();
    m.changeCount = r.ReadInt32();
    for (int& id : m.emblems) id = r.ReadInt32();
    m.createDate = r.ReadDouble();
    m.rosterNo = r.ReadByte();
    for (int n = r.ReadByte(); n > 0; --n) {
        // The id is taken first because it precedes the isNew byte on the wire.
        const int id = r.ReadInt32();
        m.owned.push_back({id, r.ReadByte()});
    }
    // Walks pointers to the members so that one loop fills them all. The order in the braces is
    // the wire order, not the order of declaration being relied on, and must match the list in
    // Write.
    for (int* field : {&m.leagueEndTime, &m.currentSeasonPoint, &m.totalWinCount, &m.prevSeasonPoint,
                       &m.bestPoint, &m.bestSeasonPoint, &m.goodPlayerCount})
        *field = r.ReadInt32();
    return m;
}

bool AccountInfo::Write(PacketWriter& w) const {
    if (!FitsCount(owned)) return false;
    w.Serialize(std::string_view(teamName));
    w.SerializeA(userID);
    WriteInt(w, exp);
    WriteInt(w, nation);
    WriteInt(w, changeCount);
    for (int id : emblems) WriteInt(w, id);
    w.Serialize(createDate);
    w.Serialize(rosterNo);
    Count(w, owned.size());
    for (const OwnedEmblem& e : owned) {
        WriteInt(w, e.emblemID);
        w.Serialize(e.isNew);
    }
    // Copies the values in the same sequence as the pointer list in Read; a new field belongs at
    // the same place in both.
    for (int field : {leagueEndTime, currentSeasonPoint, totalWinCount, prevSeasonPoint, bestPoint,
                      bestSeasonPoint, goodPlayerCount})
        WriteInt(w, field);
    return !w.isRefused();
}

EmblemTakeOn EmblemTakeOn::Read(PacketRead& r) {
    EmblemTakeOn m;
    m.result = r.ReadByte();
    m.emblemID = r.ReadInt32();
    // Steps over the trailing byte that Write sets to zero, leaving the reader at the end of the
    // body.
    r.ReadByte();
    return m;
}

bool EmblemTakeOn::Write(PacketWriter& w) const {
    w.Serialize(result);
    WriteInt(w, emblemID);
    w.Serialize(uint8_t{0});
    return !w.isRefused();
}

OpponentRequest OpponentRequest::Read(PacketRead& r) {
    OpponentRequest m;
    m.userKey = r.ReadInt32();
    m.division = r.ReadByte();
    return m;
}

bool OpponentRequest::Write(PacketWriter& w) const {
    WriteInt(w, userKey);
    w.Serialize(division);
    return !w.isRefused();
}

// Close to AccountInfo but not interchangeable with it: here the owned list comes before the three
// emblems, its entries are bare ids without an isNew byte, and totalPlayerCount leads the closing
// numbers.
OpponentInfo OpponentInfo::Read(PacketRead& r) {
    OpponentInfo m;
    m.userKey = r.ReadInt32();
    m.userID = r.ReadStringA();
    m.teamName = r.ReadString();
    m.nation = r.ReadInt32();
    m.exp = r.ReadInt32();
    // An int with no member to hold it; Write sends 0 in this place. Removing the read would make
    // rosterNo take the first byte of this int.
    r.ReadInt32();
    m.rosterNo = r.ReadByte();
    m.createDate = r.ReadDouble();
    for (int n = r.ReadByte(); n > 0; --n) m.owned.push_back(r.ReadInt32());
    for (int& id : m.emblems) id = r.ReadInt32();
    for (int n = r.ReadByte(); n > 0; --n) {
        LineupPlayer p;
        p.slotIndex = r.ReadByte();
        p.position = r.ReadByte();
        p.level = r.ReadByte();
        p.playerID = r.ReadInt32();
        p.costume = r.ReadInt32();
        m.lineup.push_back(p);
    }
    for (int* field : {&m.totalPlayerCount, &m.leagueEndTime, &m.currentSeasonPoint, &m.totalWinCount,
                       &m.prevSeasonPoint, &m.bestPoint, &m.bestSeasonPoint, &m.goodPlayerCount})
        *field = r.ReadInt32();
    return m;
}

bool OpponentInfo::Write(PacketWriter& w) const {
    // Both lists are checked first, since the lineup count is written long after the owned ids.
    if (!FitsCount(owned) || !FitsCount(lineup)) return false;
    WriteInt(w, userKey);
    w.SerializeA(userID);
    w.Serialize(std::string_view(teamName));
    WriteInt(w, nation);
    WriteInt(w, exp);
    WriteInt(w, 0);
    w.Serialize(rosterNo);
    w.Serialize(createDate);
    Count(w, owned.size());
    for (int id : owned) WriteInt(w, id);
    for (int id : emblems) WriteInt(w, id);
    Count(w, lineup.size());
    for (const LineupPlayer& p : lineup) {
        w.Serialize(p.slotIndex);
        w.Serialize(p.position);
        w.Serialize(p.level);
        WriteInt(w, p.playerID);
        WriteInt(w, p.costume);
    }
    // Eight numbers in the order Read stores them, starting with totalPlayerCount.
    for (int field : {totalPlayerCount, leagueEndTime, currentSeasonPoint, totalWinCount, prevSeasonPoint,
                      bestPoint, bestSeasonPoint, goodPlayerCount})
        WriteInt(w, field);
    return !w.isRefused();
}

}  // namespace Net::AccountMessages
