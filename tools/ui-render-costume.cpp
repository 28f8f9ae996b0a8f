/*
 * Opens the costume shop's main scene, and for one name the buy box over it, on a UI root that is
 * already up. Another name is turned away before any shared state changes. Tables, component types
 * and the shared CostumeManager are then prepared, and the scene and the buy box both read the
 * manager's one setInfo.
 */
#include "tools/ui-render-costume.h"

#include <memory>

#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "screens/shop/costume/CostumeBuyBoxUI.h"
#include "screens/shop/costume/CostumeComponentTypes.h"
#include "screens/shop/costume/CostumeMainSceneUI.h"
#include "screens/shop/costume/CostumeSceneUI.h"
#include "ui/MainUIMake.h"

namespace {

constexpr int kPlayer = 103;

}  // namespace

bool OpenCostumeScreen(const std::string& name) {
    if (name != "costume" && name != "costume-rented" && name != "costume-buy-box") return false;
    if (!AppTables::isValid()) AppTables::Initialize();
    CostumeComponentTypes::Register();
    CostumeManager& costumes = CostumeManager::Inst();
    costumes.Initialize();
    UserInfo::Inst().SetMoney(MoneyType::CCoin, 1850);
    auto card = std::make_shared<PlayerBase>(kPlayer);
    card->SetLevel(5);
    costumes.setInfo.SetPlayer(card);
    if (name == "costume-rented")
        costumes.AddData(std::make_shared<CostumeData>(kPlayer, 2, 0, 6 * 86400 + 5 * 3600), kPlayer);
    // Both remaining names look at costume 2, but just "costume-rented" has added a record for it,
    // with 6 * 86400 + 5 * 3600 = 536400 seconds.
    if (name != "costume") costumes.setInfo.SetCostumeNo(2);
    auto* root = MainUI::ActiveUI<CostumeSceneUI>(eUIRootType::Camera, UI::CostumeScene,
                                                  UIResc("Costume", "CostumeSceneUI"), 9000, true, false);
    CostumeMainSceneUI* screen = root ? root->ActiveCostumeMainSceneUI() : nullptr;
    if (!screen) return false;
    screen->Apply(&costumes.setInfo);
    // For the other two names the first test is already true, so no buy box is opened.
    return name != "costume-buy-box" || CostumeBuyBoxUI::Open(&costumes.setInfo);
}
