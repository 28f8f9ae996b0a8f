/*
 * Builds the list of a player's skills from pooled rows and, when a level-up is possible, mixes in
 * what the next level changes. Apply restarts the wait for the next button, clears the old rows,
 * stores the player and lets SetItem add the new ones. SetItem does not clear anything itself, so
 * calling it alone appends to the rows already there.
 */
#include "screens/management/PlayerDetailSkillGroupUI.h"

#include "engine/DeviceClock.h"
#include "engine/FieldVisitor.h"
#include "engine/TimeSpan.h"
#include "foundation/GameObjectPool.h"
#include "match/skill/SkillDataManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/PlayerDetailSkillItemUI.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerLevelData.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void PlayerDetailSkillGroupUI::Awake() {
    RegisterMethod("OnNext", [this] { OnNext(); });
}

void PlayerDetailSkillGroupUI::Init() {
    lstItem.clear();
    // A repeated Init keeps the existing pool instead of adding a second one to the object.
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(
            gameObject(), UIManager::LoadOBJ(UIResc("Common/Item", "PlayerDetailSkillItemUI")), 5, 5);
}

void PlayerDetailSkillGroupUI::ClearPool() {
    if (GameObjectPool* pool = goPool.get()) {
        pool->Remove(goRoot.get());
        // The handles go together with the rows, so FindItem cannot return a row that was taken
        // off the list.
        lstItem.clear();
    }
}

void PlayerDetailSkillGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    startTime = engine::DeviceClock::Now();
    closeTime = 0.5f;
    ClearPool();
    if (!pBase) return;
    // Has to be set before SetItem, which reads the member for the level-up check and the next
    // level's lookup.
    playerBase = pBase;
    SetItem(pBase->levelData());
    UIUtil::SetText(label_Title.get(), 901181);
}

void PlayerDetailSkillGroupUI::SetItem(const PlayerLevelData* levelData) {
    if (!levelData) return;
    const std::vector<SkillData> entries = Manage::Utility::IsLevelup(playerBase.get(), false)
                                               ? GetTotalSkillArray(levelData)
                                               : ConvertArray(levelData->skill);
    GameObjectPool* pool = goPool.get();
    if (!pool) return;
    for (const SkillData& entry : entries) {
        // Empty columns arrive as 0 from both sources and are dropped here.
        if (entry.skill <= 0) continue;
        auto* item = pool->AddChild<PlayerDetailSkillItemUI>(goRoot.get());
        if (!item) continue;
        item->Init();
        const SkillListData& data = SkillDataManager::Inst().GetListData(entry.skill);
        // The lookup returns a reference and cannot signal a miss with null, so the id is compared
        // to tell whether the row belongs to this skill.
        if (data.TID == entry.skill) {
            item->Apply(&data, 0);
            // The mark comes after Apply, which hides both marks.
            if (entry.isNew) item->SetNewBGColor(entry.isAdd, 0);
        }
        lstItem.emplace_back(item);
    }
}

std::vector<PlayerDetailSkillGroupUI::SkillData> PlayerDetailSkillGroupUI::GetTotalSkillArray(
    const PlayerLevelData* levelData) const {
    std::vector<SkillData> entries;
    if (!levelData || !playerBase) return entries;
    const PlayerLevelData* next =
        PlayerDataManager::Inst().GetLevelData(playerBase->playerTID(), playerBase->level + 1);
    if (!next) return entries;
    // Columns are compared by position. With {11, 0} now and {12, 21} next, the entries are 11, 12
    // (new, isAdd), 0 and 21 (new, not isAdd); SetItem skips the 0, so 12 is marked as a
    // replacement and 21 as an addition.
    for (std::size_t i = 0; i < levelData->skill.size(); ++i) {
        const int now = levelData->skill[i];
        const int then = i < next->skill.size() ? next->skill[i] : 0;
        entries.push_back({now});
        if (now != then) entries.push_back({then, true, now > 0});
    }
    return entries;
}

std::vector<PlayerDetailSkillGroupUI::SkillData> PlayerDetailSkillGroupUI::ConvertArray(
    const std::vector<int>& skills) {
    std::vector<SkillData> entries;
    for (int skill : skills) entries.push_back({skill});
    return entries;
}

PlayerDetailSkillItemUI* PlayerDetailSkillGroupUI::FindItem(int skillID) const {
    for (const auto& handle : lstItem)
        if (PlayerDetailSkillItemUI* item = handle.get();
            item && item->skillData && item->skillData->TID == skillID)
            return item;
    return nullptr;
}

bool PlayerDetailSkillGroupUI::IsCloseTime() const {
    const engine::TimeSpan passed = engine::DeviceClock::Now() - startTime;
    // The cast comes before the division to keep fractions of a second, which the half-second
    // limit depends on.
    return static_cast<double>(passed.ticks) / engine::TimeSpan::TicksPerSecond >= closeTime;
}

void PlayerDetailSkillGroupUI::OnNext() {
    if (IsCloseTime() && onClickNext) onClickNext();
}

void PlayerDetailSkillGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("goRoot", goRoot);
}
