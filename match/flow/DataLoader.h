#pragma once
#include <string>
#include <vector>

#include "match/characters/FieldType.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/xPlayerData.h"
#include "match/situation/SetInfo.h"

class DataManager;

// One side of a match as the server sends it.
struct xTeamLoadData {
    int userID = 0;  // the owner's user code
    int emblemTID = 0;
    std::string teamName;
    bool isUserTeam = false;  // this client's side
    int countryCode = 0;
    int starter = 0;  // the starting pitcher's pitching slot
    std::vector<xPlayerData> players;
};

// One earlier game between the two clubs.
struct xTeamRecentRecord {
    int awayScore = 0;
    int homeScore = 0;
    int state = 0;
    double date = 0.0;  // a day count with fraction

    // Newest first: -1 when a is later than b (or either is missing), 1 when earlier, 0 when equal.
    static int CompareByDate(const xTeamRecentRecord* a, const xTeamRecentRecord* b);
};

// What the server sent for one match, turned into a mode's set-up data.
class DataLoader {
  public:
    // Resets the set-up data, copies the rules, the recent records (newest first) and builds both
    // sides; true only when both were built. A failed away side still lets the home side be built.
    bool ApplyMatchData(DataManager* dataMgr);
    static void ApplyRecord(DataManager* dataMgr, std::vector<xTeamRecentRecord>* records, bool isAway);
    // Builds the side from its cards and adds it; false (logged) without a starting pitcher.
    static bool ApplyTeamData(DataManager* dataMgr, const xTeamLoadData& teamData, FieldType side);
    // One card per record that can be built, in list order.
    static Match::TeamInfo::Cards BuildLineup(const std::vector<xPlayerData>& players);
    // The reverse direction: fills a side's record from a built side; true.
    static bool MakeTeamLoadData(const Match::TeamInfo& team, xTeamLoadData& teamData, FieldType side);
    static void MakePlayerData(const Match::TeamInfo::Cards& cards, std::vector<xPlayerData>& players);

    int gameNo = 0;
    int gameLevel = 0;
    BallCountRule gameRule = BallCountRule::Normal;
    int startInning = 1;
    int endInning = 12;
    PlayStyle playStyle = PlayStyle::All;
    int passInning = 0;
    int stadiumTID = 0;
    int weatherTID = 0;
    int timeTID = 0;
    float temperature = 0.0f;
    bool isWithDH = true;
    bool isTieBreaking = false;
    bool isAllStar = false;
    xTeamLoadData awayTeamData;
    xTeamLoadData homeTeamData;
    std::vector<xTeamRecentRecord> awayRecord;
    std::vector<xTeamRecentRecord> homeRecord;
};
