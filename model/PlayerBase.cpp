/*
 * Builds a player card from table data and sums its stats from layers. Status keeps one StatUnit
 * for each layer key, and the caller's Bit32Flag picks the layers that count. The Table layer is
 * made at construction, and InitStatus refills it whenever the level or the player data is set.
 * Overalls are cached with the flag they were computed for until isUpdate or another flag makes
 * them stale. The costume row is cached too, and is looked up again when the worn costume changes.
 */
#include "model/PlayerBase.h"

#include <algorithm>
#include <limits>

#include "engine/Mathf.h"
#include "foundation/MoneyType.h"
#include "model/CostumeData.h"
#include "model/CostumeManager.h"
#include "model/InvenManager.h"
#include "model/UserInfo.h"
#include "tables/GameGlobal.h"
#include "tables/PitchConditionTypes.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerKindTBL.h"
#include "tables/PlayerPitchStat.h"

// The pitch sums are arrays of PitchStatCount entries, so the build stops if the enum and that
// count drift apart.
static_assert(PlayerBase::PitchStatCount == static_cast<int>(PitchStatType::Max));

namespace {

// Only tests whether the user could pay the row's money and item costs; nothing is spent.
bool CanPay(const PlayerLevelData& row) {
    auto money = static_cast<MoneyType>(row.upgrade_money_ID);
    if (money == MoneyType::Gold || money == MoneyType::Cash) {
        if (UserInfo::Inst().GetMoney(money) < row.upgrade_money_count) return false;
    } else if (row.upgrade_money_count > 0) {
        // Only Gold and Cash balances are looked up, so a price in another money type counts as
        // unpayable, while a price of 0 passes.
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        // A slot with id 0 or count 0 costs nothing.
        if (row.upgrade_item_ID[i] == 0 || row.upgrade_item_count[i] == 0) continue;
        const ItemUnit* item = InvenManager::Inst().FindItem(row.upgrade_item_ID[i]);
        if (!item || item->itemCount < row.upgrade_item_count[i]) return false;
    }
    return true;
}

}  // namespace

// --- Status ---

PlayerBase::Status::Status(int tid) : playerTID(tid) {}

StatUnit* PlayerBase::Status::operator[](int idx) {
    auto it = dicStatus.find(idx);
    return it == dicStatus.end() ? nullptr : &it->second;
}

const StatUnit* PlayerBase::Status::operator[](int idx) const {
    auto it = dicStatus.find(idx);
    return it == dicStatus.end() ? nullptr : &it->second;
}

void PlayerBase::Status::Add(int key, bool bOver) {
    // try_emplace keeps a layer that already exists, so adding a key again leaves its values
    // alone.
    auto [it, added] = dicStatus.try_emplace(key, StatUnit::Build());
    // The callback holds this Status's address, so the object must stay where it is while its
    // layers live; Constructor allocates it on the heap.
    if (added) it->second.onRefresh = [this] { OnRefresh(); };
    statFlag.Active(key);
    if (bOver) overFlag.Active(key);
    isUpdate = true;
}

void PlayerBase::Status::Remove(int key) {
    // The layer itself stays in dicStatus with its values, so a later Add of the key finds them
    // again.
    overFlag.Remove(key);
    isUpdate = true;
}

template <typename Value>
int PlayerBase::Status::Sum(Bit32Flag flag, Value value) const {
    // Layers whose key is not active in flag are passed over, and no active layer gives 0. Callers
    // apply LimitStat to the total and not to each layer, so 40 and -10 first become 30 and only
    // then meet the floor.
    int sum = 0;
    for (const auto& [key, layer] : dicStatus)
        if (flag.IsActive(key)) sum += value(layer);
    return sum;
}

int PlayerBase::Status::GetStat(PlayerStat type, Bit32Flag flag) const {
    return LimitStat(Sum(flag, [type](const StatUnit& layer) { return layer.Get(type); }));
}

int PlayerBase::Status::GetStat(PlayerDetailStat type, Bit32Flag flag) const {
    return LimitStat(Sum(flag, [type](const StatUnit& layer) { return layer.Get(type); }));
}

int PlayerBase::Status::GetStat(StaminaType type, Bit32Flag flag) const {
    // Stamina is returned as summed, without the floor the other stats get from LimitStat.
    return Sum(flag, [type](const StatUnit& layer) { return layer.GetStamina(type); });
}

int PlayerBase::Status::GetPitchAverage(int pitchTID, Bit32Flag flag) const {
    return LimitStat(Sum(flag, [pitchTID](const StatUnit& layer) { return layer.Get(pitchTID); }));
}

int PlayerBase::Status::GetPitchStat(int pitchTID, PitchStatType type, Bit32Flag flag) const {
    return LimitStat(
        Sum(flag, [pitchTID, type](const StatUnit& layer) { return layer.Get(pitchTID, type); }));
}

std::array<int, StatUnit::DetailCount> PlayerBase::Status::GetDetailStats(Bit32Flag flag) const {
    static constexpr auto kEvery = [] {
        std::array<PlayerDetailStat, StatUnit::DetailCount> every{};
        // Entry d is the detail stat with value d, so the result can be indexed by the enum.
        for (int d = 0; d < StatUnit::DetailCount; ++d) every[d] = static_cast<PlayerDetailStat>(d);
        return every;
    }();
    return GetDetailStats(kEvery, flag);
}

std::array<int, PlayerBase::PitchStatCount> PlayerBase::Status::GetPitchStats(int pitchTID,
                                                                              Bit32Flag flag) const {
    const PlayerPitchStat pitch(pitchTID);
    // Left unset because the span overload zeroes it before adding.
    std::array<int, PlayerBase::PitchStatCount> sums;
    GetPitchStats({&pitch, 1}, {&sums, 1}, flag);
    return sums;
}

void PlayerBase::Status::GetPitchStats(std::span<const PlayerPitchStat> pitches,
                                       std::span<std::array<int, PitchStatCount>> sums,
                                       Bit32Flag flag) const {
    // The caller's arrays may hold old sums. There must be at least as many of them as pitches,
    // since sums[i] receives the totals of pitches[i].
    for (auto& values : sums) values.fill(0);
    for (const auto& [key, layer] : dicStatus) {
        if (!flag.IsActive(key)) continue;
        for (size_t i = 0; i < pitches.size(); ++i)
            if (const PlayerPitchStat* pitch = layer.GetPitchStat(pitches[i].pitchTID))
                for (size_t t = 0; t < sums[i].size(); ++t) sums[i][t] += pitch->stats[t];
    }
    // Passing the lowest int makes LimitStat return the floor itself, which is then applied once
    // all layers are added, as in the single getters.
    const int least = LimitStat(std::numeric_limits<int>::min());
    for (auto& values : sums)
        for (int& sum : values) sum = std::max(sum, least);
}

int PlayerBase::Status::LimitStat(int stat) const {
    return std::max(stat, static_cast<int>(GameGlobal::Inst().minStatusLimit()));
}

int PlayerBase::Status::GetBatterOverall(Bit32Flag flag) {
    // The cache remembers one flag only, so callers that alternate between two flags recompute on
    // each call.
    if (isUpdate || flag != adjustFlag) RefreshOverall(flag);
    return batterOverall;
}

int PlayerBase::Status::GetPitcherOverall(Bit32Flag flag) {
    if (isUpdate || flag != adjustFlag) RefreshOverall(flag);
    return pitcherOverall;
}

void PlayerBase::Status::RefreshOverall(Bit32Flag flag) {
    // Both overalls are computed together because they share one adjustFlag and one isUpdate.
    int pitcherSum = 0;
    // Walks the enum by value, so a stat inserted between these two would join the sum while the
    // divisor below stays 5.
    for (int p = static_cast<int>(PlayerStat::D_Defense); p <= static_cast<int>(PlayerStat::P_Mental); ++p)
        pitcherSum += GetStat(static_cast<PlayerStat>(p), flag);
    int batterSum = 0;
    for (int p = static_cast<int>(PlayerStat::B_Contact); p <= static_cast<int>(PlayerStat::R_Stamina); ++p)
        batterSum += GetStat(static_cast<PlayerStat>(p), flag);
    int cap = static_cast<int>(GameGlobal::Inst().maxStatusLimit());
    // The cap applies after rounding: a sum of 403 gives 80.6, then 81, or the cap if that is
    // lower.
    pitcherOverall = std::min(engine::Mathf::RoundAwayFromZero(static_cast<float>(pitcherSum) / 5.0f), cap);
    // 0.125 is one eighth: a sum of 628 gives 78.5, and the half rounds away from zero to 79.
    batterOverall = std::min(engine::Mathf::RoundAwayFromZero(static_cast<float>(batterSum) * 0.125f), cap);
    adjustFlag = flag;
    isUpdate = false;
}

// --- PlayerBase ---

PlayerBase::PlayerBase(std::shared_ptr<const PlayerData> data) : playerData(std::move(data)) {
    Constructor();
}

PlayerBase::PlayerBase(int tid) : PlayerBase(PlayerDataManager::Inst().GetData(tid)) {}

void PlayerBase::Constructor() {
    // The Status and its Table layer come before InitStatus, which returns early without a layer
    // to fill; level is set first because it picks the row.
    playerStatus = std::make_unique<Status>(playerTID());
    playerStatus->Add(Status::Table, true);
    level = 1;
    InitStatus();
}

void PlayerBase::SetPlayerData(int tid) { SetPlayerData(PlayerDataManager::Inst().GetData(tid)); }

void PlayerBase::SetPlayerData(std::shared_ptr<const PlayerData> data) {
    // Null data is ignored, and the card keeps the player it has.
    if (!data) return;
    playerData = std::move(data);
    if (playerStatus) InitStatus();
}

std::shared_ptr<PlayerBase> PlayerBase::Clone() const {
    // The clone starts with a Status of its own at level 1, and SetLevel refills it for this
    // card's level. Further stat layers are not carried over, so a caller who needs them must add
    // them to the clone.
    auto clone = std::make_shared<PlayerBase>(playerData);
    clone->SetLevel(level);
    clone->openUnit = openUnit.Clone();
    clone->pitchCount = pitchCount;
    clone->batterPosition = batterPosition;
    clone->batterIndex = batterIndex;
    clone->pitcherPosition = pitcherPosition;
    clone->pitcherIndex = pitcherIndex;
    clone->totalToken = totalToken;
    clone->isHave = isHave;
    clone->isNew = isNew;
    clone->costumeNo = costumeNo;
    clone->costume_Data = costume_Data;
    clone->parts_data = parts_data;
    return clone;
}

PlayerHand PlayerBase::playerHand() const {
    return playerData ? static_cast<PlayerHand>(playerData->attack_hand) : PlayerHand::TOTAL;
}

PlayerPitcherHand PlayerBase::pitcherHand() const {
    return playerData ? static_cast<PlayerPitcherHand>(playerData->defense_hand) : PlayerPitcherHand::TOTAL;
}

bool PlayerBase::IsLeftThrowHand(bool bPitcher) const {
    if (!playerData) return false;
    if (bPitcher) {
        PlayerPitcherHand hand = pitcherHand();
        return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side ||
               hand == PlayerPitcherHand::L_Under;
    }
    PlayerHand hand = playerHand();
    return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
}

bool PlayerBase::isLeftHit() const {
    if (!playerData) return false;
    PlayerHand hand = playerHand();
    return hand == PlayerHand::RTLH || hand == PlayerHand::LTLH;
}

// Writes the field of the card's own role; the other role's field keeps its value.
void PlayerBase::SetPosition(PlayerPosition pos) { (isPitcher() ? pitcherPosition : batterPosition) = pos; }

void PlayerBase::SetIndex(int index) { (isPitcher() ? pitcherIndex : batterIndex) = index; }

const PlayerKindData* PlayerBase::kindData() {
    if (!kind_data && playerData)
        if (const PlayerKindData* row = PlayerKindTBL::GetData(playerData->kind)) kind_data = *row;
    return kind_data ? &*kind_data : nullptr;
}

const PlayerLevelData* PlayerBase::levelData() const {
    return playerData ? playerData->GetLevelData(level) : nullptr;
}

void PlayerBase::SetCostumeNo(int no) {
    costumeNo = no;
    // Dropped first so that partsData() looks the row up again even when the number is unchanged.
    parts_data.reset();
    partsData();
}

const PlayerCostumeData* PlayerBase::partsData() {
    // The costume worn may change without a call here: a rental runs out.
    const int worn = GetCostumeNo();
    if (parts_data && parts_data->costumeNo != worn) parts_data.reset();
    if (!parts_data)
        if (const PlayerCostumeData* row = PlayerCostumeTBL::GetData(playerTID(), worn)) parts_data = *row;
    // Points into this card's own copy, so don't keep it across a call that may change the
    // costume. A missing row leaves the cache empty, and the next call looks again.
    return parts_data ? &*parts_data : nullptr;
}

int PlayerBase::GetCostumeNo() const {
    if (!costume_Data) return costumeNo;
    std::shared_ptr<CostumeData> owned =
        CostumeManager::Inst().FindDic(playerTID(), costume_Data->costumeData.costumeNo);
    // A costume no longer owned, or one whose limited time has run out, falls back to costume 1;
    // an isInfinify() one skips the expiry test.
    if (!owned || (!owned->isInfinify() && owned->expireTime.isExpire())) return 1;
    return owned->costumeData.costumeNo;
}

void PlayerBase::SetLevel(int value) {
    // Stats come from the level's row, so the Table layer must be refilled with each change of
    // level.
    level = value;
    InitStatus();
}

int PlayerBase::GetMaxToken() const {
    const PlayerLevelData* row = levelData();
    // 0 can also mean that the level has no row.
    return row ? row->upgrade_need_count : 0;
}

// Without player data the maximum counts as 0, so a card at level 1 is already at its top.
bool PlayerBase::IsMaxLevel() const { return level >= (playerData ? playerData->GetMaxLevel() : 0); }

int PlayerBase::GetLevelStatus() const {
    // Tested first, so a card at its top level gives 2 whatever tokens it holds.
    if (IsMaxLevel()) return 2;
    return IsMaxToken() ? 1 : 0;
}

bool PlayerBase::IsEnableUpgrade() const {
    const PlayerLevelData* row = levelData();
    // Answers for money and items alone; tokens and the top level are covered by GetLevelStatus.
    return row && CanPay(*row);
}

KindType PlayerBase::GetPitchKind(int pitchTID) const {
    const PlayerLevelData* row = levelData();
    const PlayerPitchStat* pitch = row ? row->GetPitchStat(pitchTID) : nullptr;
    return pitch ? pitch->kindType() : KindType::None;
}

void PlayerBase::InitStatus() {
    StatUnit* table = baseStatus();
    if (!table) return;
    // Clears the values of the former level first; without a level row the layer stays as Reset
    // leaves it.
    table->Reset();
    const PlayerLevelData* row = levelData();
    if (!row) return;
    for (int i = 0; i < StatUnit::DetailCount; ++i)
        table->Set(static_cast<PlayerDetailStat>(i), row->detailStats[i]);
    // The first entry wins when a pitch is listed twice. Each is cloned, so changes to the layer
    // don't reach the table row that other cards may share.
    for (const PlayerPitchStat& pitch : row->ballStat)
        if (!table->GetPitchStat(pitch.pitchTID)) table->pitchStats.push_back(pitch.Clone());
    // Stamina is added, not set, so it relies on the Reset above.
    for (int i = 0; i < static_cast<int>(StaminaType::Max); ++i)
        table->Add(static_cast<StaminaType>(i), row->stamina.value[i]);
}
