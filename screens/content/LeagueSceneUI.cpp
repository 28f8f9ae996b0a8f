/*
 * Makes the league panels on demand through MakeUI, each under its own slot number, which the
 * matching InActive call passes to Remove. Init calls NewBases with the slot count before the base
 * Init. Each Active call sends its result through Made, which logs a failure but still hands the
 * null back, so callers have to check it.
 */
#include "screens/content/LeagueSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "screens/content/LeagueEndSceneUI.h"
#include "screens/content/LeagueMainSceneUI.h"
#include "screens/content/LeagueStartSceneUI.h"
#include "ui/MainUI.h"
#include "ui/UIManagerMake.h"

namespace {

template <typename T>
T* Made(T* panel) {
    if (!panel) engine::Log::Error("[League] createUI active is failed!");
    return panel;
}

// Null when there is no overlay parent; MakeUI then gets a null transform.
engine::Transform* Overlay() {
    engine::GameObject* parent = MainUI::GetRootParent(eUIRootType::Overlay, 910);
    return parent ? parent->transform() : nullptr;
}

}  // namespace

void LeagueSceneUI::Init() {
    // Slot::Max is 3, one past Main (2), so a new slot has to go before it.
    NewBases(static_cast<int>(Slot::Max));
    UIManager::Init();
}

LeagueStartSceneUI* LeagueSceneUI::ActiveStartUI() {
    return Made(MakeUI<LeagueStartSceneUI>(static_cast<int>(Slot::Start),
                                           UIResc("League", "LeagueStartSceneUI"), Overlay(), true, false));
}

LeagueEndSceneUI* LeagueSceneUI::ActiveEndUI() {
    return Made(MakeUI<LeagueEndSceneUI>(static_cast<int>(Slot::End), UIResc("League", "LeagueEndSceneUI"),
                                         Overlay(), true, false));
}

LeagueMainSceneUI* LeagueSceneUI::ActiveMainUI() {
    engine::GameObject* parent = goParent.get();
    return Made(MakeUI<LeagueMainSceneUI>(static_cast<int>(Slot::Main), UIResc("League", "LeagueMainSceneUI"),
                                          parent ? parent->transform() : transform(), true, false));
}

void LeagueSceneUI::Fields(engine::FieldVisitor& v) { v.Ref("goParent", goParent); }
