/*
 * Finds the sub-scene a tutorial script acts on, starting from the app's current scene. CurrentSub
 * checks the type of the scene and then the type of its manager's current object; the three scene
 * lookups differ only in the types they pass, while Overlay asks TutorialGroupUI instead.
 */
#include "screens/content/TutorialScreens.h"

#include "screens/content/LeagueMainScene.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/LineupScene.h"
#include "screens/management/LineupSceneManager.h"
#include "screens/shop/store/ShopMainSubScene.h"
#include "screens/shop/store/ShopScene.h"
#include "screens/shop/store/ShopSceneManager.h"
#include "ui/AppScene.h"

namespace {

template <typename Sub, typename Scene>
Sub* CurrentSub() {
    // dynamic_cast passes null through, so having no scene and having another kind of scene are
    // both caught by the check below.
    auto* scene = dynamic_cast<Scene*>(AppScene::scene());
    if (!scene || !scene->sceneMgr()) return nullptr;
    return dynamic_cast<Sub*>(scene->sceneMgr()->currentObject());
}

}  // namespace

LeagueMainScene* TutorialScreens::LeagueMain() { return CurrentSub<LeagueMainScene, LeagueScene>(); }
LineupMainScene* TutorialScreens::LineupMain() { return CurrentSub<LineupMainScene, LineupScene>(); }
ShopMainSubScene* TutorialScreens::ShopMain() { return CurrentSub<ShopMainSubScene, ShopScene>(); }
TutorialGroupUI* TutorialScreens::Overlay() { return TutorialGroupUI::Find(); }
