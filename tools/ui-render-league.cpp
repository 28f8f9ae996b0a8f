/*
 * Opens the league scene in the sub-scene a name calls for and, for several names, a popup over
 * its main page. SampleInfo is placed in the shared LeagueManager before the scene is created, so
 * the scene starts with it. The match history and the lineup are built from the Sample helpers and
 * tied together by match index and user key. User key 1 stands for the device's own account
 * throughout, matching the accountID set on UserInfo.
 */
#include "tools/ui-render-league.h"

#include <memory>
#include <vector>

#include "app/AppData.h"
#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/CardManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueAdvencedUI.h"
#include "screens/content/LeagueComponentTypes.h"
#include "screens/content/LeagueEndScene.h"
#include "screens/content/LeagueEndSceneUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueRankPopupUI.h"
#include "screens/content/LeagueRankSetInfo.h"
#include "screens/content/LeagueRecordBoxUI.h"
#include "screens/content/LeagueRecordLineupBoxUI.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "tables/BasicsTeamTBL.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"

namespace {

using namespace Net::LeagueMessages;

// The points vary with the screen: 1240 on the main page, 1620 at the season's end, 1520 for the
// promotion. The timer is started from the same 9 * 86400 + 5 * 3600 = 795600 seconds that the
// record holds, so the two agree.
LeagueInfo SampleInfo(int points) {
    LeagueInfo info;
    info.leaugePoint = points;
    info.winGaugeCurrent = 3;
    info.winGaugeMax = 5;
    info.winGaugeRewardID = 100005;
    info.winRewardHas = 1;
    info.winRewardGroupID = 1;
    info.winRewardCurrentStepCount = 1;
    info.leagueRemainSecond = 9 * 86400 + 5 * 3600;
    info.tLeagueTimer.Active(info.leagueRemainSecond);
    return info;
}

LeagueUser SampleUser(int key, const char* name, int points, int nation, int exp) {
    LeagueUser user;
    user.userKey = key;
    user.userName = name;
    user.leaguePoint = points;
    user.userNation = nation;
    user.userExp = exp;
    return user;
}

// Turns a ready-made team's rows into lineup records, or an empty list if the table has no such
// team. The third value is spread from 1 to 5 by player id: 103 % 5 is 3, which gives 4.
std::vector<LeaguePlayer> Lineup(int team) {
    std::vector<LeaguePlayer> players;
    if (const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(team))
        for (const BasicsTeamData& row : *rows)
            players.push_back({row.playerTID, 1, static_cast<std::uint8_t>(1 + row.playerTID % 5),
                               static_cast<std::uint8_t>(row.position),
                               static_cast<std::uint8_t>(row.lineupIndex)});
    return players;
}

LeagueMatchHistory SampleMatch(int index, int opponent, const char* name, int own, int other, int points,
                               int age) {
    LeagueMatchHistory match;
    match.matchIndex = index;
    // The result is seen from the own side: 5 to 3 gives 0, 2 to 4 gives 1, and 3 to 3 gives 2.
    match.matchResult = own > other ? 0 : own < other ? 1 : 2;
    match.obtainLeaguePoint = points;
    // The good player is on the own side for a win or a draw, and on the opponent's after a loss.
    match.goodPlayUserKey = own >= other ? 1 : opponent;
    match.matchEndSecond = age;
    match.matchScore = {own, other};
    // The users stand in the same order as the scores, own side first. The opponent's points grow
    // with the match index: match 12 gives 1180 + 12 * 37 = 1624.
    match.matchUser = {SampleUser(1, "Harbor Hawks", 1240, 1, 560),
                       SampleUser(opponent, name, 1180 + index * 37, 2, 900)};
    return match;
}

// The league scene over the sample records, in the sub-scene given.
LeagueScene* OpenScene(LeagueSubSceneType type, int points) {
    // The manager is initialized first and given its information second, and the scene is created
    // last. The scene is then looked up after a short run, once its scene manager can exist, and
    // moved to the sub-scene asked for. Null means it did not come up.
    LeagueManager::Inst().Initialize();
    LeagueManager::Inst().leagueInfo = SampleInfo(points);
    engine::GameObject::Create("LeagueScene")->AddComponent<LeagueScene>();
    engine::Engine::Run(0.1);
    auto* scene = engine::GameObject::Find("LeagueScene")->GetComponent<LeagueScene>();
    if (!scene || !scene->sceneMgr()) return nullptr;
    scene->OnMove(static_cast<int>(type), 0);
    return scene;
}

}  // namespace

bool OpenLeagueScreen(const std::string& name) {
    if (!AppTables::isValid()) AppTables::Initialize();
    AppData::SetIsValid(true);
    ItemComponentTypes::Register();
    LeagueComponentTypes::Register();
    ItemManager::sendItemBoxInfo = nullptr;
    UserInfo& user = UserInfo::Inst();
    user.accountID(1);
    user.accountName("Harbor Hawks");
    user.SetMoney(MoneyType::Gold, 12500);
    user.SetMoney(MoneyType::Cash, 80);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    if (name == "league-main") return OpenScene(LeagueSubSceneType::Main, 1240) != nullptr;
    if (name == "league-start") {
        // The start panel shows the season once the league information has come.
        LeagueScene* scene = OpenScene(LeagueSubSceneType::Start, 1240);
        if (!scene) return false;
        scene->Refresh();
        engine::Engine::Run(3.0);
        return true;
    }
    if (name == "league-end") {
        if (!OpenScene(LeagueSubSceneType::End, 1620)) return false;
        engine::Engine::Run(3.0);
        return true;
    }
    // The popups below open over the main page. An unknown name gets this far too, so it returns
    // false with the page already shown.
    if (!OpenScene(LeagueSubSceneType::Main, 1240)) return false;
    // The popup gets its own record with 1520 points, while the manager behind it keeps 1240.
    if (name == "league-promotion") return LeagueAdvencedUI::Open(SampleInfo(1520)) != nullptr;
    if (name == "league-ranking") {
        std::vector<LeagueUser> users{
            SampleUser(7, "Iron Bay Gulls", 2140, 3, 5200), SampleUser(4, "Ridge Owls", 1620, 2, 1490),
            SampleUser(9, "Delta Cranes", 1575, 4, 2200),   SampleUser(1, "Harbor Hawks", 1240, 1, 560),
            SampleUser(5, "Mesa Coyotes", 1180, 1, 700),    SampleUser(3, "Pine Hollow Elks", 990, 2, 300)};
        // Ranks come from the position in the list, so the rows above must stay sorted by falling
        // points. Harbor Hawks with 1240 stands at index 3 and gets rank 4.
        for (int rank = 0; rank < static_cast<int>(users.size()); ++rank) users[rank].leagueRank = rank + 1;
        auto set = std::make_shared<LeagueRankSetInfo>();
        set->SetRankerData(users, false);
        return LeagueRankPopupUI::Open(set) != nullptr;
    }
    LeagueManager& league = LeagueManager::Inst();
    // Newest first: the ages are 25 minutes, 2 hours and 25 hours. The lineup below belongs to the
    // first entry, which is why front() is used to open it.
    league.leagueMatchHistory = {SampleMatch(12, 4, "Ridge Owls", 5, 3, 15, 1500),
                                 SampleMatch(11, 9, "Delta Cranes", 2, 4, -12, 7200),
                                 SampleMatch(10, 5, "Mesa Coyotes", 3, 3, 0, 90000)};
    if (name == "league-records") return LeagueRecordBoxUI::Open(league.leagueMatchHistory) != nullptr;
    if (name != "league-lineup") return false;
    // The cards are built for this name alone, before the lineup box is opened and its copy button
    // pressed.
    CardManager::Inst().Initialize(100);
    CardManager::Inst().BuildAll();
    LeagueMatchHistoryLineup lineup;
    // Must equal the index of the first history entry, and the keys must be its two users. Here
    // the opponent, 4, comes first and the own account second, the reverse of matchUser, with
    // player1 and player2 following the keys.
    lineup.matchIndex = 12;
    lineup.userKey = {4, 1};
    lineup.player1 = Lineup(2);
    lineup.player2 = Lineup(1);
    league.leagueMatchHistoryLineup = lineup;
    if (!LeagueRecordBoxUI::Open(league.leagueMatchHistory)) return false;
    // Opens over the record box, which has to be there first, and shows the history entry and its
    // lineup together.
    LeagueRecordLineupBoxUI* box = LeagueRecordLineupBoxUI::Open(league.leagueMatchHistory.front(), lineup);
    if (!box) return false;
    box->OnClickActiveCopy();
    return true;
}
