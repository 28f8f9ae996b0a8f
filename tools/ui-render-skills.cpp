/*
 * Starts the app headless, plays a match up to its first pitch and shows one skill panel for the
 * home pitcher. The match comes first because both panels need a real player, and the canvas
 * carries a MatchView bound to that match. The title card is reached through the match's own
 * interface, while the banner is filled directly.
 */
#include "tools/ui-render-skills.h"

#include <filesystem>
#include <vector>

#include "app/AppData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillInfo.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/SkillComponentTypes.h"
#include "screens/match/SkillCutSceneUI.h"
#include "screens/match/SkillEffectItemUI.h"
#include "ui/AppMaster.h"
#include "ui/ColorRegister.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"

namespace {

constexpr int kCutSceneSkill = 5101;  // "Full Windup"
constexpr int kEffectSkill = 5011;    // a pitcher's poise

}  // namespace

bool OpenSkills(const std::string& name) {
    // The data folder is moved to a scratch place before the app starts, so what it saves does not
    // land in the player's own.
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    ColorRegister::Initialize(GameSetting::skinNo());
    UIComponentTypes::Register();
    SkillComponentTypes::Register();
    MatchScenes::Register();
    // Lives until the picture is drawn and is left to the end of the process, after the world.
    auto& match = *new Match::HeadlessMatch;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2 || !match.Start({4, clubs[0], clubs[1]})) return false;
    GameManager& gm = *match.gameMgr();
    // Ends with the match waiting for a pitch, or gives up if it cannot be stepped that far.
    while (gm.GetGameState() != GameStateType::Ready2Hit)
        if (!match.Step()) return false;
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<MatchView>()->gameMgr = &gm;
    // The home side fields in the top of the first inning, so its pitcher is the one about to
    // throw.
    Match::Player* pitcher = gm.homeTeam->pitcher();
    if (name == "skills-title") {
        auto* card = UIBase::MakeUI<SkillCutSceneUI>(canvas->transform(),
                                                     UIResc("GamePlay", "SkillCutSceneUI"), false);
        if (!card) return false;
        // The card is made hidden and is not called here. The event goes through gameInterface as
        // in a match, so an active card afterwards shows that it answered.
        gm.gameInterface->OnSkillCutSceneUI(
            SkillCutSceneInfo(pitcher, SkillDataManager::Inst().GetData(kCutSceneSkill), false));
        return card->isActive();
    }
    if (name != "skills-banner") return false;
    auto* banner =
        UIBase::MakeUI<SkillEffectItemUI>(canvas->transform(), UIResc("GamePlay", "SkillEffectItemUI"), true);
    if (!banner) return false;
    banner->Apply(SkillCommonInfo(pitcher, SkillDataManager::Inst().GetData(kEffectSkill), true));
    return true;
}
