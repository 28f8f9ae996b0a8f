/*
 * Lists the detail stats of one theme, chosen by statType, as pooled rows holding the card's value
 * and the next level's. Init has to run before Apply, because it makes the pool the rows come
 * from. Apply removes the old rows, has SetAddInfo collect the entries in lstInfo, and then turns
 * each entry into a row. Both values are worked out while collecting, so the row loop needs
 * nothing but lstInfo.
 */
#include "screens/management/StatDetailBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/StatDetailItemUI.h"
#include "tables/PlayerLevelData.h"
#include "ui/StatGauge.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

namespace {

using Detail = StatSetInfo::StatDetailType;
constexpr int kPoolSize = 5;
constexpr int kTitles = 901132;
constexpr int kStealSense = 901192;

// A null card or one without level data gives 0. The type indexes the stamina array directly, so
// it must be within that array.
int Stamina(const PlayerBase* card, StaminaType type) {
    const PlayerLevelData* level = card ? card->levelData() : nullptr;
    return level ? level->stamina.value[static_cast<size_t>(type)] : 0;
}

// The cast goes by number, so the types passed here must have the same values in both enums;
// renumbering one of them alone would read another stat.
int DetailStat(const PlayerBase& card, Detail type) {
    return card.GetStat(static_cast<PlayerDetailStat>(static_cast<int>(type)));
}

}  // namespace

void StatDetailBoxUI::Init() {
    lstInfo.clear();
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(gameObject(),
                                               UIManager::LoadOBJ(UIResc("Common/Item", "StatDetailItemUI")),
                                               kPoolSize, kPoolSize);
}

void StatDetailBoxUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    // A null card changes nothing: the title and rows of the previous card stay.
    if (!pBase) return;
    playerBase = pBase;
    if (GameObjectPool* pool = goPool.get()) pool->Remove<StatDetailItemUI>(root.get());
    lstInfo.clear();
    // Title ids follow the order of statType from 901132 on, so a value of 3 gives 901135.
    // StealSense has an id outside that run and is picked separately.
    UIUtil::SetText(label_Title.get(),
                    statType == StatType::StealSense ? kStealSense : kTitles + static_cast<int>(statType));
    SetAddInfo();
    GameObjectPool* pool = goPool.get();
    if (!pool) return;
    for (const StatSetInfo& info : lstInfo)
        if (auto* row = pool->AddChild<StatDetailItemUI>(root.get())) {
            row->Init();
            row->Apply(info.detailType, info.detailVal, info.levelupVal);
        }
}

// The third value is the next level's full figure, not the gain, or 0 when there is none to show.
void StatDetailBoxUI::Add(Detail type, int value) { lstInfo.push_back({type, value, GetLevelUpData(type)}); }

void StatDetailBoxUI::SetAddInfo() {
    // The card is dereferenced without a check, so this may run only after Apply has stored one.
    const PlayerBase& card = *playerBase;
    switch (statType) {
        case StatType::Stamina:
            // The base figure comes from GetStat, while the other stamina figures are read from
            // the level's stamina array.
            Add(Detail::R_StaminaBase, card.GetStat(PlayerStat::R_Stamina));
            Add(Detail::R_StaminaSec, Stamina(&card, StaminaType::R_StaminaSec));
            // Pitchers and other players both get three rows; the third one depends on the kind of
            // card.
            if (card.isPitcher())
                Add(Detail::P_StaminaNotExcell, Stamina(&card, StaminaType::P_StaminaNotExcell));
            else
                Add(Detail::B_StaminaSwing, Stamina(&card, StaminaType::B_StaminaSwing));
            break;
        case StatType::Defense:
            for (Detail type : {Detail::D_STABILITY, Detail::D_DECISION}) Add(type, DetailStat(card, type));
            break;
        case StatType::Throw:
            for (Detail type : {Detail::D_THROW_SPEED, Detail::D_THROW_BALANCE})
                Add(type, DetailStat(card, type));
            break;
        case StatType::Contact:
            for (Detail type : {Detail::B_FastBall, Detail::B_BreakingBall, Detail::B_CourceLT,
                                Detail::B_CourceRT, Detail::B_CourceLB, Detail::B_CourceRB})
                Add(type, DetailStat(card, type));
            break;
        case StatType::Catcher:
            for (Detail type : {Detail::B_Competence, Detail::B_Lead}) Add(type, DetailStat(card, type));
            break;
        case StatType::Power:
            Add(Detail::B_Power, card.GetStat(PlayerStat::B_Power));
            break;
        case StatType::BattingEye:
            Add(Detail::B_BattingEye, card.GetStat(PlayerStat::B_BattingEye));
            break;
        case StatType::Speed:
            Add(Detail::R_Speed, DetailStat(card, Detail::R_Speed));
            // A pitcher's speed box has one row, and that of any other player has two.
            if (!card.isPitcher()) Add(Detail::B_StealSense, card.GetStat(PlayerStat::R_Sense));
            break;
        // A statType without a case adds no entry, so the box shows its title and no rows.
        default:
            break;
    }
}

int StatDetailBoxUI::GetLevelUpData(Detail type) const {
    // When the card cannot level up, each entry gets 0 as its next value.
    if (!Manage::Utility::IsLevelup(playerBase.get(), true)) return 0;
    std::shared_ptr<PlayerBase> next = StatGauge::NextLevel(playerBase.get());
    const int n = static_cast<int>(type);
    // Types numbered up to R_StaminaBase are read from the next card by their number. The stamina
    // types after it live in the stamina array instead, so the switch maps them one by one.
    if (n <= static_cast<int>(Detail::R_StaminaBase)) return DetailStat(*next, type);
    switch (type) {
        case Detail::R_StaminaSec:
            return Stamina(next.get(), StaminaType::R_StaminaSec);
        case Detail::B_StaminaSwing:
            return Stamina(next.get(), StaminaType::B_StaminaSwing);
        case Detail::P_StaminaNotExcell:
            return Stamina(next.get(), StaminaType::P_StaminaNotExcell);
        case Detail::P_StaminaRecovery:
            return Stamina(next.get(), StaminaType::P_StaminaRecovery);
        // A later type without a mapping gives 0, the same answer as for a card that cannot level
        // up. A new stamina type therefore needs its own case to show a next value.
        default:
            return 0;
    }
}

void StatDetailBoxUI::Fields(engine::FieldVisitor& v) {
    v.Enum("statType", statType, StatTypeNames);
    v.Ref("label_Title", label_Title);
    v.Ref("root", root);
}
