/*
 * Turns league and match hand-over structs into packet bytes and back. The stream carries no names
 * or tags, so the order and width of the fields are the format, and a change to a Read needs the
 * same change in its Write. Lists travel as a count followed by their entries, and their sizes are
 * checked before the first byte is written. The bool Writes finish by asking the writer whether it
 * refused anything, which covers the helpers that return nothing.
 */
#include "net/LeagueMessages.h"

#include <algorithm>
#include <limits>

#include "net/LeagueInfo.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace Net::LeagueMessages {

namespace {

using std::int32_t;
using std::uint8_t;

void WriteInt(PacketWriter& w, int value) { w.Serialize(static_cast<int32_t>(value)); }

// Stops before the cards: MatchData sends both headers first and both card lists after them, so a
// team is filled in two separate passes.
void ReadHeader(PacketRead& r, MatchTeam& team) {
    team.userKey = r.ReadInt32();
    team.division = r.ReadByte();
    team.leaguePoint = r.ReadInt32();
    team.userName = r.ReadString();
    team.country = r.ReadInt32();
    team.userExp = r.ReadInt32();
    for (int& id : team.emblem) id = r.ReadInt32();
}

void WriteHeader(PacketWriter& w, const MatchTeam& team) {
    WriteInt(w, team.userKey);
    w.Serialize(team.division);
    WriteInt(w, team.leaguePoint);
    w.Serialize(std::string_view(team.userName));
    WriteInt(w, team.country);
    WriteInt(w, team.userExp);
    for (int id : team.emblem) WriteInt(w, id);
}

// Clear empties the card list and leaves the header fields alone, so what ReadHeader put in the
// same team is kept.
void ReadPlayers(PacketRead& r, MatchTeam& team) {
    team.Clear();
    const int n = r.ReadByte();
    team.listPlayer.reserve(n);
    for (int i = 0; i < n; ++i) {
        MatchPlayer p;
        p.playerID = r.ReadInt32();
        p.playerLv = r.ReadByte();
        p.position = r.ReadByte();
        p.index = r.ReadByte();
        p.costumeID = r.ReadInt32();
        team.listPlayer.push_back(p);
    }
}

// Needs at most 255 cards, which MatchData::Write checks first. Level, position and index are ints
// in MatchPlayer but one byte each here, so they must lie in 0 to 255 to arrive unchanged.
void WritePlayers(PacketWriter& w, const MatchTeam& team) {
    w.Serialize(static_cast<uint8_t>(team.listPlayer.size()));
    for (const MatchPlayer& p : team.listPlayer) {
        WriteInt(w, p.playerID);
        w.Serialize(static_cast<uint8_t>(p.playerLv));
        w.Serialize(static_cast<uint8_t>(p.position));
        w.Serialize(static_cast<uint8_t>(p.index));
        WriteInt(w, p.costumeID);
    }
}

// True up to 255 entries. With 256 the cast to a one-byte count would give 0, and the reader would
// take the entries for the fields that follow.
template <typename T>
bool FitsByte(const std::vector<T>& list) {
    return list.size() <= std::numeric_limits<uint8_t>::max();
}

// Appends without clearing. The count byte is read once, in the loop's initialiser.
void ReadLineupPlayers(PacketRead& r, std::vector<LeaguePlayer>& out) {
    for (int n = r.ReadByte(); n > 0; --n) {
        LeaguePlayer p;
        p.playerID = r.ReadInt32();
        p.playerLv = r.ReadByte();
        p.position = r.ReadByte();
        p.index = r.ReadByte();
        p.costumeID = r.ReadInt32();
        out.push_back(p);
    }
}

void WriteLineupPlayers(PacketWriter& w, const std::vector<LeaguePlayer>& players) {
    w.Serialize(static_cast<uint8_t>(players.size()));
    for (const LeaguePlayer& p : players) {
        WriteInt(w, p.playerID);
        w.Serialize(p.playerLv);
        w.Serialize(p.position);
        w.Serialize(p.index);
        WriteInt(w, p.costumeID);
    }
}

}  // namespace

// The pointer leads into this object's matchUser, so it must not outlive the history entry or a
// move of it.
const LeagueUser* LeagueMatchHistory::GetMyTeam(int key) const {
    for (const LeagueUser& user : matchUser)
        if (user.userKey == key) return &user;
    return nullptr;
}

// A key that belongs to neither user gives matchUser[0], so the result is an opponent only for a
// key that GetMyTeam finds.
const LeagueUser* LeagueMatchHistory::GetDestTeam(int key) const {
    for (const LeagueUser& user : matchUser)
        if (user.userKey != key) return &user;
    return nullptr;
}

// Scores and users are paired by position: the user at index 1 has matchScore[1]. The 0 for an
// unknown key looks the same as a real score of 0.
int LeagueMatchHistory::GetScore(int key) const {
    for (std::size_t i = 0; i < matchUser.size(); ++i)
        if (matchUser[i].userKey == key) return matchScore[i];
    return 0;
}

LeagueInfo LeagueInfo::Read(PacketRead& r) {
    LeagueInfo m;
    const uint8_t state = r.ReadByte();
    // The byte is capped before the cast, so a value above LeagueState::Invalid becomes Invalid
    // rather than an enum value past it.
    m.leageuState =
        static_cast<LeagueState>(std::min<uint8_t>(state, static_cast<uint8_t>(LeagueState::Invalid)));
    m.leaugePoint = r.ReadInt32();
    m.winGaugeCurrent = r.ReadInt32();
    m.winGaugeMax = r.ReadInt32();
    m.winGaugeRewardID = r.ReadInt32();
    m.winRewardHas = r.ReadByte();
    m.winRewardGroupID = r.ReadInt32();
    m.winRewardCurrentStepCount = r.ReadInt32();
    m.leagueRemainSecond = r.ReadInt32();
    m.winRewardRemainSecond = r.ReadInt32();
    // The timers are not on the wire. They are started from the seconds just read, so both values
    // must be in place first.
    m.tLeagueTimer.Active(m.leagueRemainSecond);
    m.tWinRewardTimer.Active(m.winRewardRemainSecond);
    return m;
}

// Sends the stored seconds fields, not what the timers have left, so those fields must be current
// when this is called.
bool LeagueInfo::Write(PacketWriter& w) const {
    w.Serialize(static_cast<uint8_t>(leageuState));
    for (int v : {leaugePoint, winGaugeCurrent, winGaugeMax, winGaugeRewardID}) WriteInt(w, v);
    w.Serialize(winRewardHas);
    for (int v : {winRewardGroupID, winRewardCurrentStepCount, leagueRemainSecond, winRewardRemainSecond})
        WriteInt(w, v);
    return !w.isRefused();
}

LeagueMatchOver LeagueMatchOver::Read(PacketRead& r) {
    LeagueMatchOver m;
    m.getLeaguePoint = r.ReadInt32();
    m.getGold = r.ReadInt32();
    m.getWinReward = r.ReadByte();
    m.goldTotal = r.ReadInt32();
    m.cashTotal = r.ReadInt32();
    m.getItemBoxKey = r.ReadInt32();
    return m;
}

bool LeagueMatchOver::Write(PacketWriter& w) const {
    WriteInt(w, getLeaguePoint);
    WriteInt(w, getGold);
    w.Serialize(getWinReward);
    for (int v : {goldTotal, cashTotal, getItemBoxKey}) WriteInt(w, v);
    return !w.isRefused();
}

LeagueWinReward LeagueWinReward::Read(PacketRead& r) {
    LeagueWinReward m;
    m.winGaugeCurrentCount = r.ReadInt32();
    m.winRewardGroupID = r.ReadInt32();
    m.winRewardCurrentStep = r.ReadInt32();
    m.winRewardRemainSecond = r.ReadInt32();
    for (int n = r.ReadByte(); n > 0; --n) m.itemBoxKeys.push_back(r.ReadInt32());
    return m;
}

bool LeagueWinReward::Write(PacketWriter& w) const {
    // Tested before the first field so that an over-long list leaves the writer untouched.
    if (!FitsByte(itemBoxKeys)) return false;
    for (int v : {winGaugeCurrentCount, winRewardGroupID, winRewardCurrentStep, winRewardRemainSecond})
        WriteInt(w, v);
    w.Serialize(static_cast<uint8_t>(itemBoxKeys.size()));
    for (int key : itemBoxKeys) WriteInt(w, key);
    return !w.isRefused();
}

LeagueWinGauge LeagueWinGauge::Read(PacketRead& r) {
    LeagueWinGauge m;
    m.winGaugeCurrent = r.ReadInt32();
    m.winGaugeMax = r.ReadInt32();
    m.winGaugeRewardID = r.ReadInt32();
    // No count precedes the key, so the list ends up with exactly one entry, even when the key
    // sent is 0.
    m.itemBoxKeys.push_back(r.ReadInt32());
    return m;
}

bool LeagueWinGauge::Write(PacketWriter& w) const {
    for (int v : {winGaugeCurrent, winGaugeMax, winGaugeRewardID}) WriteInt(w, v);
    // An empty list is sent as 0 and keys after the first are not sent: {} arrives as {0}, and {5,
    // 6} as {5}.
    WriteInt(w, itemBoxKeys.empty() ? 0 : itemBoxKeys.front());
    return !w.isRefused();
}

// Nothing in the bytes says whether the rank is there, so both ends must agree on withRank: the
// ranking passes true, the match history false. A wrong choice would take the four rank bytes for
// the start of the name, or the reverse.
LeagueUser LeagueUser::Read(PacketRead& r, bool withRank) {
    LeagueUser m;
    m.userKey = r.ReadInt32();
    m.division = r.ReadByte();
    m.leaguePoint = r.ReadInt32();
    if (withRank) m.leagueRank = r.ReadInt32();
    m.userName = r.ReadString();
    m.userNation = r.ReadInt32();
    m.userExp = r.ReadInt32();
    m.emblemBack = r.ReadInt32();
    m.emblemIcon = r.ReadInt32();
    m.emblemDeco = r.ReadInt32();
    return m;
}

void LeagueUser::Write(PacketWriter& w, bool withRank) const {
    WriteInt(w, userKey);
    w.Serialize(division);
    WriteInt(w, leaguePoint);
    if (withRank) WriteInt(w, leagueRank);
    w.Serialize(std::string_view(userName));
    for (int v : {userNation, userExp, emblemBack, emblemIcon, emblemDeco}) WriteInt(w, v);
}

LeagueRanker LeagueRanker::Read(PacketRead& r) {
    LeagueRanker m;
    m.bPrev = r.ReadByte();
    const int n = r.ReadUInt16();
    for (int i = 0; i < n; ++i) m.users.push_back(LeagueUser::Read(r, true));
    return m;
}

bool LeagueRanker::Write(PacketWriter& w) const {
    // This count has two bytes, so the limit is 65535 users, not 255 as for the other lists.
    if (users.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    w.Serialize(bPrev);
    w.Serialize(static_cast<std::uint16_t>(users.size()));
    for (const LeagueUser& u : users) u.Write(w, true);
    return !w.isRefused();
}

LeagueMatchHistoryList LeagueMatchHistoryList::Read(PacketRead& r) {
    LeagueMatchHistoryList m;
    for (int n = r.ReadByte(); n > 0; --n) {
        LeagueMatchHistory h;
        h.matchIndex = r.ReadInt32();
        h.matchResult = r.ReadByte();
        h.obtainLeaguePoint = r.ReadInt32();
        h.goodPlayUserKey = r.ReadInt32();
        h.matchEndSecond = r.ReadInt32();
        for (int& score : h.matchScore) score = r.ReadInt32();
        // Both scores come before both users, and the fixed arrays need no count. Without a rank
        // on the wire, leagueRank stays 0.
        for (LeagueUser& user : h.matchUser) user = LeagueUser::Read(r, false);
        m.matches.push_back(std::move(h));
    }
    return m;
}

bool LeagueMatchHistoryList::Write(PacketWriter& w) const {
    if (!FitsByte(matches)) return false;
    w.Serialize(static_cast<uint8_t>(matches.size()));
    for (const LeagueMatchHistory& h : matches) {
        WriteInt(w, h.matchIndex);
        w.Serialize(h.matchResult);
        for (int v :
             {h.obtainLeaguePoint, h.goodPlayUserKey, h.matchEndSecond, h.matchScore[0], h.matchScore[1]})
            WriteInt(w, v);
        for (const LeagueUser& user : h.matchUser) user.Write(w, false);
    }
    return !w.isRefused();
}

LeagueMatchHistoryLineup LeagueMatchHistoryLineup::Read(PacketRead& r) {
    LeagueMatchHistoryLineup m;
    m.matchIndex = r.ReadInt32();
    for (int& key : m.userKey) key = r.ReadInt32();
    // The lists follow the order of userKey: GetLineup gives player1 for userKey[0], so swapping
    // these reads would hand each user the other's lineup.
    ReadLineupPlayers(r, m.player1);
    ReadLineupPlayers(r, m.player2);
    return m;
}

bool LeagueMatchHistoryLineup::Write(PacketWriter& w) const {
    if (!FitsByte(player1) || !FitsByte(player2)) return false;
    WriteInt(w, matchIndex);
    for (int key : userKey) WriteInt(w, key);
    WriteLineupPlayers(w, player1);
    WriteLineupPlayers(w, player2);
    return !w.isRefused();
}

MatchSvrInfo MatchSvrInfo::Read(PacketRead& r) {
    MatchSvrInfo m;
    m.matchUID = r.ReadInt32();
    m.matchMode = r.ReadByte();
    // The address uses the A form of the string calls, unlike the user names, and must stay paired
    // with SerializeA in Write.
    m.matchSvrAdress = r.ReadStringA();
    m.matchSvrPort = r.ReadUInt16();
    return m;
}

bool MatchSvrInfo::Write(PacketWriter& w) const {
    WriteInt(w, matchUID);
    w.Serialize(matchMode);
    w.SerializeA(matchSvrAdress);
    w.Serialize(matchSvrPort);
    return !w.isRefused();
}

void MatchTeam::AddPlayer(int id, int level, int position, int index, int costume) {
    // The braces fill MatchPlayer in declaration order. Its members are all ints, so reordering
    // them would still compile and mix up the values. No size limit applies here; MatchData::Write
    // refuses more than 255 cards.
    listPlayer.push_back({id, level, position, index, costume});
}

MatchData MatchData::Read(PacketRead& r) {
    MatchData m;
    m.matchMode = r.ReadByte();
    m.matchStyle = r.ReadByte();
    m.matchStadiumID = r.ReadInt32();
    m.awayIsUser = r.ReadByte() != 0;
    m.homeIsUser = r.ReadByte() != 0;
    ReadHeader(r, m.away);
    ReadHeader(r, m.home);
    ReadPlayers(r, m.away);
    ReadPlayers(r, m.home);
    return m;
}

bool MatchData::Write(PacketWriter& w) const {
    // Looping over pointers avoids copying the teams. Both are tested before anything is written.
    for (const MatchTeam* team : {&away, &home})
        if (team->listPlayer.size() > std::numeric_limits<uint8_t>::max()) return false;
    w.Serialize(matchMode);
    w.Serialize(matchStyle);
    WriteInt(w, matchStadiumID);
    w.Serialize(static_cast<uint8_t>(awayIsUser ? 1 : 0));
    w.Serialize(static_cast<uint8_t>(homeIsUser ? 1 : 0));
    WriteHeader(w, away);
    WriteHeader(w, home);
    WritePlayers(w, away);
    WritePlayers(w, home);
    return !w.isRefused();
}

MatchLogin MatchLogin::Read(PacketRead& r) {
    MatchLogin m;
    m.account = AccountMessages::AccountLogin::Read(r);
    m.matchUID = r.ReadInt32();
    return m;
}

bool MatchLogin::Write(PacketWriter& w) const {
    // The account fields lead the message; if their Write fails, the match id is not added.
    if (!account.Write(w)) return false;
    WriteInt(w, matchUID);
    return !w.isRefused();
}

}  // namespace Net::LeagueMessages
