/*
 * Requests the league information on entry and picks the next sub-scene from the state held by
 * LeagueManager. Refresh does nothing until that information is there, so it may be called before
 * the answer arrives.
 */
#include "screens/content/LeagueInitScene.h"

#include "foundation/Debug.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneManager.h"

void LeagueInitScene::Enter() {
    LeagueSubScene::Enter();
    Net::GProtocol::OnSend_R_LEAGUE().Log();
}

void LeagueInitScene::Refresh() {
    using Net::LeagueMessages::LeagueState;
    LeagueSceneManager* mgr = sceneMgr();
    if (!LeagueManager::Inst().leagueInfo || !mgr) return;
    switch (LeagueManager::Inst().leagueState()) {
        case LeagueState::Normal:
        case LeagueState::NeedMatchOver:
            mgr->Change(Type::Main, true);
            return;
        case LeagueState::NeedStart:
            // The season start is requested before the change, so the request is already out when
            // Start is entered.
            Net::GProtocol::OnSend_R_LEAGUE_START().Log();
            mgr->Change(Type::Start, true);
            return;
        case LeagueState::NeedEnd:
            mgr->Change(Type::End, true);
            return;
        case LeagueState::NeedPlaying:
            Debug::LogWarning("#League Exists Playing Match!");
            return;
        default:
            return;
    }
}
