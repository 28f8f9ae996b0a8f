/*
 * Copies login data into the singletons that hold the account, then chooses the scene to load.
 * ApplyGameData sets the user, money and tutorial state; ApplyCardData rebuilds the cards before
 * it marks the opened and owned ones and places them in the lineups, since each of these steps
 * looks cards up by player id. OnLobby reads the tutorial state stored by ApplyGameData, so it
 * relies on that having run.
 */
#include "screens/login/AccountDataLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/Debug.h"
#include "match/flow/GameData.h"
#include "model/CardManager.h"
#include "model/CostumeData.h"
#include "model/CostumeManager.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "net/GServer.h"
#include "screens/common/TutorialManager.h"
#include "ui/AppScene.h"
#include "ui/GameNotiManager.h"
#include "ui/MainTopUI.h"
#include "ui/MatchSetup.h"

using Net::AccountMessages::CardData;

void AccountDataLoader::ApplyGameData(const Net::AccountMessages::GameData& data) {
    UserInfo& user = UserInfo::Inst();
    user.accountID(data.accountID);
    user.accountName(data.teamName);
    user.nation = data.nation;
    user.accountExp(data.exp);
    user.mainPlayerID = data.mainPlayerID;
    RosterManager::Inst().rosterNo(data.rosterNo);
    user.SetMoney(MoneyType::Gold, data.gold);
    user.SetMoney(MoneyType::Cash, data.cash);
    user.SetMoney(MoneyType::CCoin, data.ccoin);
    // Emptied first, so emblems of an earlier login do not stay beside the new ones.
    user.emblemBase.Clear();
    for (int id : data.emblems) user.emblemBase.Set(id);
    for (const Net::AccountMessages::GameData::Notification& n : data.notifications)
        GameNotiManager::AddData(static_cast<GameNotiType>(n.type), n.value, n.value != 0);
    user.createDate = data.createDate;
    // A box whose opening was cut off is opened again from the lobby.
    if (data.itemOpenKey > 0) ItemManager::Inst().UpdateOpenKey(data.itemOpenKey);
    // The state is kept as the server sent it, so a pending tutorial match is played at login.
    TutorialManager& tutorial = TutorialManager::Inst();
    // Must be stored first, as isNew reads it back from the manager.
    tutorial.tutorialState(static_cast<TutorialStateType>(data.tutorialState));
    const bool isNew = tutorial.tutorialState() == TutorialStateType::Wait;
    // An account in Wait that is sent contents 0 or 1 is put on kInGameContents; with 2 and above,
    // or in another state, the sent number is kept.
    const int contents =
        isNew && data.tutorialContents < 2 ? TutorialManager::kInGameContents : data.tutorialContents;
    // A step of 0 or less becomes 1.
    tutorial.SetTutorial(contents, std::max(data.tutorialStep, 1));
    Debug::LogErrorFormat("Key <color=red>{0}</color>, TeamName {1}", data.accountID, data.teamName);
}

void AccountDataLoader::ApplyCardData(const CardData& data) {
    CardManager& cards = CardManager::Inst();
    cards.Destroy();
    cards.BuildAll();
    for (const CardData::OpenCard& open : data.openCards) {
        std::shared_ptr<PlayerBase> card = cards.Find(open.playerID);
        // A player id missing from the rebuilt cards is skipped without a log.
        if (!card) continue;
        card->openUnit.timer.Active(open.seconds);
        card->openUnit.btOpen = 1;
        card->openUnit.seconds = open.seconds;
    }
    for (const CardData::OwnedCard& owned : data.cards) {
        std::shared_ptr<PlayerBase> card = cards.Find(owned.playerID);
        if (!card) continue;
        card->totalToken = owned.totalToken;
        card->SetLevel(owned.level);
        card->isHave = true;
        card->isNew = owned.isNew == 1;
        card->SetCostumeNo(owned.costume);
        if (card->isNew) GameNotiManager::AddData(GameNotiType::PlayerNew, owned.playerID, true);
    }
    RosterManager& rosters = RosterManager::Inst();
    Roster* roster = nullptr;
    int rosterNo = -1;
    for (const CardData::LineupSlot& slot : data.lineups) {
        // The roster is looked up, or built when absent, only when the number changes. Slots
        // numbered 1, 1, 2 cause two lookups; an order of 1, 2, 1 still works and causes three.
        if (slot.rosterNo != rosterNo) {
            rosterNo = slot.rosterNo;
            roster = rosters.FindRoster(rosterNo);
            if (!roster) roster = rosters.BuildRoster(rosterNo);
        }
        // If building failed too, every slot of that roster is logged and skipped, and the others
        // still load.
        if (!roster) {
            engine::Log::Error("[LOAD] roster({0}) find is failed!", rosterNo);
            continue;
        }
        // An id below 1 means an empty slot: the null card is passed on to ApplyLineup. An id of 1
        // or more that is not found is an error and leaves the slot unapplied.
        std::shared_ptr<PlayerBase> card = slot.playerID >= 1 ? cards.Find(slot.playerID) : nullptr;
        if (slot.playerID >= 1 && !card) {
            engine::Log::Error("[LOAD] card({0}) find is failed!", slot.playerID);
            continue;
        }
        roster->ApplyLineup(slot.index, static_cast<PlayerPosition>(slot.position), card);
    }
    for (const CardData::Item& item : data.items) InvenManager::Inst().Add(item.itemID, item.count);
    for (const CardData::Costume& c : data.costumes)
        CostumeManager::Inst().AddData(
            std::make_shared<CostumeData>(c.playerID, c.costumeID, c.infinite, c.remainSeconds), c.playerID);
}

void AccountDataLoader::OnLobby() {
    // Nothing is loaded until the server connection reports a login, so a call made too early
    // simply returns.
    if (!Net::GServer::isLogin()) return;
    MainTopUI::RefreshUI();
    const TutorialManager& tutorial = TutorialManager::Inst();
    const TutorialStateType state = tutorial.tutorialState();
    // The state, the isTutorial check and the contents must all agree; if one fails, the roster
    // scene is loaded.
    if ((state == TutorialStateType::Wait || state == TutorialStateType::Doing) && tutorial.isTutorial() &&
        tutorial.contentsID() == TutorialManager::kInGameContents)
        return TutoTest();
    AppScene::Load(SceneType::RosterScene, false);
}

void AccountDataLoader::TutoTest() {
    // The teams are set before the load, as the match is to be played with them.
    TutorialManager::Inst().SetInGameTeamData();
    MatchSetup::LoadMatch(MatchSetup::OfMode(GameMode::Tutorial), true);
}
