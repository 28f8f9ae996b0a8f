/*
 * Lists a pitcher's pitches as pooled rows under a fastball root and a breaking-ball root. Init
 * makes the pools, Apply empties the old rows and collects the card's own pitches in DicData, and
 * GetLevelupData chooses the level to list and builds the rows. DicData decides whether a pitch
 * counts as owned or new, and lstItem keeps the owned rows for FindItem.
 */
#include "ui/DetailPitcherMainGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerData.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerLevelData.h"
#include "ui/PlayerDetailStatusItemUI.h"
#include "ui/UIManager.h"

namespace {

constexpr int kPoolSize = 6;

// Every count-th row gets UpLeft: with a count of 3, rows 1 and 2 get UpRight and row 3 UpLeft.
// The test for a positive count also guards the remainder against division by zero.
ToolTipUI::AlignType Align(int counter, int count) {
    return count > 0 && counter % count == 0 ? ToolTipUI::AlignType::UpLeft : ToolTipUI::AlignType::UpRight;
}

}  // namespace

void DetailPitcherMainGroupUI::Init() {
    DicData.clear();
    lstItem.clear();
    engine::GameObject* row = UIManager::LoadOBJ(UIResc("LineUp", "PitchBallItem"));
    goPool_Fast = GameObjectPool::MakeComponent(gameObject(), row, kPoolSize, kPoolSize);
    goPool_Break = GameObjectPool::MakeComponent(gameObject(), row, kPoolSize, kPoolSize);
}

void DetailPitcherMainGroupUI::Clear() {
    DicData.clear();
    UIBase::Clear();
}

void DetailPitcherMainGroupUI::ClearPool() {
    // Before Init there are no pools, so there are no rows to give back.
    if (!goPool_Fast || !goPool_Break) return;
    goPool_Fast->Remove<PlayerDetailStatusItemUI>(fastRoot.get());
    goPool_Break->Remove<PlayerDetailStatusItemUI>(breakRoot.get());
    // The removed rows must not be found by FindItem any more.
    lstItem.clear();
}

void DetailPitcherMainGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    // Emptied before the card is checked, so a null card leaves an empty list instead of the
    // previous pitcher's rows.
    ClearPool();
    if (!pBase) return;
    playerBase = pBase;
    DicData.clear();
    if (const PlayerLevelData* level = pBase->levelData())
        for (const PlayerPitchStat& pitch : level->ballStat)
            if (pitch.isValid()) DicData.emplace(pitch.pitchTID, pitch);
    GetLevelupData(w);
}

void DetailPitcherMainGroupUI::GetLevelupData(bool w) {
    const PlayerBase* card = playerBase.get();
    const PlayerData* data = card->playerData.get();
    // Without player data the card counts as being at its top level, so its own pitches are
    // listed.
    const bool below = data && card->level < data->GetMaxLevel();
    const PlayerLevelData* next =
        below ? PlayerDataManager::Inst().GetLevelData(card->playerTID(), card->level + 1) : nullptr;
    // With a top level of 5, a level 4 card lists level 5, and a level 5 card lists its own level.
    // If the next level has no data, nothing is listed.
    const PlayerLevelData* listed = below ? next : card->levelData();
    if (!listed) return;
    // This only controls the second gauge layer; the next level's pitches are listed either way.
    const bool levelup = Manage::Utility::IsLevelup(card, true);
    const int currentCount = static_cast<int>(DicData.size());
    // Counted in a pass of its own because Align needs the total before the first row is made.
    int nextCount = 0;
    for (const PlayerPitchStat& pitch : listed->ballStat)
        if (pitch.isValid()) ++nextCount;
    int counterA = 0, counterB = 0;
    for (const PlayerPitchStat& pitch : listed->ballStat) {
        if (!pitch.isValid()) continue;
        const PlayerDefinePitch* define = PlayerDefinePitchTBL::GetData(pitch.pitchTID);
        // A pitch without a definition goes to the breaking balls, with string id 0.
        const bool fast = define && define->isFastBall();
        GameObjectPool* pool = (fast ? goPool_Fast : goPool_Break).get();
        auto* row = pool ? pool->AddChild<PlayerDetailStatusItemUI>(fast ? fastRoot.get() : breakRoot.get())
                         : nullptr;
        const int strID = define ? define->commonStrTID : 0;
        auto own = DicData.find(pitch.pitchTID);
        if (own != DicData.end()) {
            // Counted even when no row can be had, so later rows keep their alignment.
            ++counterA;
            if (!row) continue;
            row->Init();
            // The row starts from the card's own values; pitch, from the listed level, is used
            // only for the level-up gauge.
            row->Apply(own->second, strID, w, Align(counterA, currentCount));
            row->SetNewBallStatGroup(false);
            if (levelup) row->SetLevelupGauge(pitch);
            lstItem.emplace_back(row);
        } else {
            ++counterB;
            if (!row) continue;
            row->Init();
            row->Apply(pitch, strID, w, Align(counterB, nextCount));
            row->SetNewBallStatGroup(true);
        }
    }
}

PlayerDetailStatusItemUI* DetailPitcherMainGroupUI::FindItem(int pitchID) const {
    // An empty handle is passed over, so a row that is gone cannot match.
    for (const auto& item : lstItem)
        if (item && item->pitchStat.pitchTID == pitchID) return item.get();
    return nullptr;
}

void DetailPitcherMainGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("fastRoot", fastRoot);
    v.Ref("breakRoot", breakRoot);
}
