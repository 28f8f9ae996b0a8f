/*
 * Calls the static Register of each scene class in a fixed sequence and keeps no state of its own.
 */
#include "app/AppScenes.h"

#include "platform/FieldLogoScene.h"
#include "screens/content/EventScene.h"
#include "screens/content/LeagueScene.h"
#include "screens/login/StartScenes.h"
#include "screens/management/ManagementScenes.h"
#include "screens/match/MatchScenes.h"
#include "screens/shop/costume/CostumeScene.h"
#include "screens/shop/items/NewPlayerScene.h"
#include "screens/shop/store/ShopScene.h"
#if BASEBALL_DEVELOPMENT
#include "platform/SampleScene.h"
#include "screens/inven/InvenScene.h"
#endif

void AppScenes::Register() {
    StartScenes::Register();
    MatchScenes::Register();
    ManagementScenes::Register();
    LeagueScene::Register();
#if BASEBALL_DEVELOPMENT
    // These two are built in only when BASEBALL_DEVELOPMENT is non-zero, and they then register
    // ahead of the shop's scenes.
    InvenScene::Register();
    Zelt::Platform::SampleScene::Register();
#endif
    ShopScene::Register();
    EventScene::Register();
    CostumeScene::Register();
    NewPlayerScene::Register();
    Zelt::Platform::FieldLogoScene::Register();
}
