/*
 * Ties a badge's mark to the notice store: Start enrols the badge and sets the mark once, and
 * later changes show only when Refresh runs again.
 */
#include "ui/GameNotiIconUI.h"

#include "engine/FieldVisitor.h"
#include "ui/GameNotiManager.h"
#include "ui/UIUtil.h"

GameNotiManager& GameNotiIconUI::notiMgr() { return GameNotiManager::Inst(); }

void GameNotiIconUI::Start() {
    notiMgr().AddNotiMarkUI(this);
    Refresh();
}

void GameNotiIconUI::Refresh() {
    bool lit = notiType != GameNotiType::Max && notiMgr().IsAlret(notiType);
    UIUtil::SetActive(icon.get(), lit);
}

void GameNotiIconUI::Fields(engine::FieldVisitor& visitor) {
    // The visitor handles the enum as an int, so it is copied out before the call and back after
    // it.
    int kind = static_cast<int>(notiType);
    visitor.Field("notiType", kind);
    notiType = static_cast<GameNotiType>(kind);
    visitor.Ref("icon", icon);
}
