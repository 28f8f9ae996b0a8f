/*
 * Fills a pitch table with pooled rows. Init sets the headings and makes the pool, without which
 * no row appears. Apply sends the old rows back, lists the pitches of the card's level and then
 * those that only the next level has. The second pass relies on lstItem, which the first one
 * fills, so their order matters.
 */
#include "screens/management/StatDetailBallInfoBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/StatDetailBallInfoItemUI.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerLevelData.h"
#include "ui/StatGauge.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kPoolSize = 5;

// A pitch without a definition gives text id 0.
int NameID(int pitchTID) {
    const PlayerDefinePitch* define = PlayerDefinePitchTBL::GetData(pitchTID);
    return define ? define->commonStrTID : 0;
}

}  // namespace

void StatDetailBallInfoBoxUI::Init() {
    UIUtil::SetText(label_Title.get(), 901131);
    UIUtil::SetText(label_Name.get(), 901127);
    UIUtil::SetText(label_Control.get(), 901128);
    UIUtil::SetText(label_Power.get(), 901129);
    UIUtil::SetText(label_Velocity.get(), 901130);
    // The test lets Init run again without making a second pool.
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(
            gameObject(), UIManager::LoadOBJ(UIResc("Common/Item", "StatDetailBallInfoItemUI")), kPoolSize,
            kPoolSize);
}

void StatDetailBallInfoBoxUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    // The old rows go back before the null check, so a null card leaves an empty table. lstItem is
    // cleared with them, or FindItem could match rows of the previous card.
    if (GameObjectPool* pool = goPool.get()) pool->Remove<StatDetailBallInfoItemUI>(root.get());
    lstItem.clear();
    if (!pBase) return;
    playerBase = pBase;
    SetItem();
    SetLevelupBallInfo();
}

void StatDetailBallInfoBoxUI::SetItem() {
    const PlayerLevelData* level = playerBase->levelData();
    GameObjectPool* pool = goPool.get();
    if (!level || !pool) return;
    for (const PlayerPitchStat& pitch : level->ballStat) {
        // Entries of ballStat that are not valid get no row, so the table can be shorter than the
        // array.
        if (!pitch.isValid()) continue;
        auto* row = pool->AddChild<StatDetailBallInfoItemUI>(root.get());
        if (!row) continue;
        row->Init();
        // The row gets the next level's stat for the same pitch, or nothing when there is no
        // level-up or the next level lacks the pitch.
        row->Apply(&pitch, NameID(pitch.pitchTID), GetLevelupData(pitch.pitchTID));
        // A row taken from the pool may still have the added-pitch colour from earlier use, so the
        // plain colour is set explicitly.
        row->SetAddBallStatColor(false);
        lstItem.emplace_back(row);
    }
}

void StatDetailBallInfoBoxUI::SetLevelupBallInfo() {
    if (!Manage::Utility::IsLevelup(playerBase.get(), false)) return;
    std::shared_ptr<PlayerBase> next = StatGauge::NextLevel(playerBase.get());
    const PlayerLevelData* level = next->levelData();
    GameObjectPool* pool = goPool.get();
    if (!level || !pool) return;
    for (const PlayerPitchStat& pitch : level->ballStat) {
        // A pitch that already has a row is skipped: with pitches 11 and 12 now and 11, 12 and 15
        // at the next level, only 15 gets a row here.
        if (!pitch.isValid() || FindItem(pitch.pitchTID)) continue;
        auto* row = pool->AddChild<StatDetailBallInfoItemUI>(root.get());
        if (!row) continue;
        row->Init();
        row->Apply(&pitch, NameID(pitch.pitchTID), std::nullopt);
        // These rows are not put in lstItem, so FindItem keeps answering for the current level's
        // pitches alone.
        row->SetAddBallStatColor(true);
    }
}

std::optional<PlayerPitchStat> StatDetailBallInfoBoxUI::GetLevelupData(int tID) const {
    if (!Manage::Utility::IsLevelup(playerBase.get(), false)) return std::nullopt;
    std::shared_ptr<PlayerBase> next = StatGauge::NextLevel(playerBase.get());
    const PlayerLevelData* level = next->levelData();
    const PlayerPitchStat* pitch = level ? level->GetPitchStat(tID) : nullptr;
    // The stat is copied out, so the result does not depend on the next-level card, which this
    // method releases on return.
    return pitch ? std::optional<PlayerPitchStat>(*pitch) : std::nullopt;
}

StatDetailBallInfoItemUI* StatDetailBallInfoBoxUI::FindItem(int tID) const {
    // A handle whose row is gone tests false and is passed over.
    for (const auto& item : lstItem)
        if (item && item->statData.pitchTID == tID) return item.get();
    return nullptr;
}

void StatDetailBallInfoBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Control", label_Control);
    v.Ref("label_Power", label_Power);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("root", root);
}
