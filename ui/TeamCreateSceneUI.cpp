/*
 * Makes and shows the pages of club creation on top of the UIManager slots. Init reserves the
 * slots, then ActiveUI maps a slot number to its panel class and template, and InActiveUI hides
 * the panel of a slot.
 */
#include "ui/TeamCreateSceneUI.h"

#include "engine/FieldVisitor.h"
#include "ui/TeamCreateLineupSceneUI.h"
#include "ui/TeamCreatePlatformSceneUI.h"
#include "ui/TeamCreateSelectSceneUI.h"
#include "ui/UIManagerMake.h"

void TeamCreateSceneUI::Init() {
    NewBases(Max);
    UIManager::Init();
}

UIBase* TeamCreateSceneUI::ActiveUI(int type) {
    // Without an authored goParent the panels go under this object's own transform.
    engine::GameObject* parentObject = goParent.get();
    engine::Transform* parent = parentObject ? parentObject->transform() : transform();
    switch (type) {
        case Lineup:
            return Active<TeamCreateLineupSceneUI>(Lineup, UIResc("TeamCreate", "TeamCreateLineupSceneUI"),
                                                   parent, false, true);
        case Select:
            return Active<TeamCreateSelectSceneUI>(Select, UIResc("TeamCreate", "TeamCreateSelectSceneUI"),
                                                   parent, false, true);
        case Platform:
            return Active<TeamCreatePlatformSceneUI>(
                Platform, UIResc("TeamCreate", "TeamCreatePlatformSceneUI"), parent, false, true);
        // The typed overload casts this result, so an unknown slot gives null there as well.
        default:
            return nullptr;
    }
}

void TeamCreateSceneUI::InActiveUI(int type) { SetActive(false, type); }

void TeamCreateSceneUI::Fields(engine::FieldVisitor& v) { v.Ref("goParent", goParent); }
