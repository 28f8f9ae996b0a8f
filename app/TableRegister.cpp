/*
 * Hands the game's data tables to the one TableManager, in eight groups that a caller runs one by
 * one. Each group passes its tables' shared instances through the local Register template, which
 * turns a concrete table into the manager's common interface. The groups call nothing of each
 * other and keep no state here, so a caller has to run every group whose tables it needs. No table
 * stands in two groups, so running each group once hands each table over once. Nothing here
 * remembers that a group has already run: a second call hands the same instances over again.
 */
#include "app/TableRegister.h"

#include "match/ball/BallDataTBL.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BatterLeadTBL.h"
#include "match/ball/BatterSwingSpeedTBL.h"
#include "match/ball/BattingContactTBL.h"
#include "match/ball/BattingEyeTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/ball/BattingSpeedTBL.h"
#include "match/ball/SliceBattedBallTBL.h"
#include "match/ball/ZoneDefineTBL.h"
#include "match/characters/PlayerSpecialMotionTBL.h"
#include "match/presentation/BatterViewCameraTBL.h"
#include "match/presentation/CameraDataTBL.h"
#include "match/presentation/PitcherBallpowerTBL.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/presentation/PitcherThrowCameraTBL.h"
#include "match/presentation/PitcherViewCameraTBL.h"
#include "match/presentation/PlayerCatcherDetectTBL.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"
#include "match/presentation/SpeedColorTBL.h"
#include "match/situation/BatterGaugeTBL.h"
#include "match/situation/PitcherControlTBL.h"
#include "match/situation/PitcherGaugeTBL.h"
#include "match/skill/SkillConditionTBL.h"
#include "match/skill/SkillDirectionTBL.h"
#include "match/skill/SkillEffectTBL.h"
#include "match/skill/SkillFXTBL.h"
#include "match/skill/SkillListTBL.h"
#include "model/PlayerAbilityTBL.h"
#include "model/PlayerBatterStatTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AccountLevelTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/AutoLineupsTBL.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/CountryTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotionTBLs.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/EmblemTypeTBL.h"
#include "tables/EventQuestRewardTBL.h"
#include "tables/EventQuestTBL.h"
#include "tables/EventTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/HitCameraMovementTBL.h"
#include "tables/HitImpactCameraTBL.h"
#include "tables/InGameRolePartsActiveTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/ItemTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueTBL.h"
#include "tables/LeagueWinRewardTBL.h"
#include "tables/PlayerCatcherCompetenceTBL.h"
#include "tables/PlayerCatcherLeadTBL.h"
#include "tables/PlayerContentsPartsActiveTBL.h"
#include "tables/PlayerCostumePartsItemTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "tables/PlayerKindTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/PlayerPitchInfoTBL.h"
#include "tables/PlayerPitcherStatTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerSkillGroupTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/ProductChargeTBL.h"
#include "tables/QuestTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/SeasonalAnimationTBL.h"
#include "tables/SeasonalDropTBL.h"
#include "tables/SeasonalEventDefineTBL.h"
#include "tables/SeasonalRewardTBL.h"
#include "tables/SeasonalStepTBL.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/ShopPromotionListTBL.h"
#include "tables/SlotEventDefineTBL.h"
#include "tables/SlotListTBL.h"
#include "tables/SlotMissionRewardTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StatColorTBL.h"
#include "tables/StringTBL.h"
#include "tables/SystemConfigTBL.h"
#include "tables/TableAdapter.h"
#include "tables/TableManager.h"
#include "tables/TutorialStepTBL.h"
#include "ui/ContentsColorTBL.h"

namespace {

// Deduces the concrete table type at each call, so that AsITable gets the table as its own type
// and the lists below need no casts. The parameter is a non-const reference, so it takes a table's
// shared instance and would not compile with a temporary. The groups find this template by its
// bare name; a member of TableRegister that was also called Register would hide it from them.
template <typename Table>
void Register(Table& table) {
    // The address is taken of what AsITable returns, not of the table, so AsITable has to return a
    // reference: a result by value would not compile here. What reaches the manager is a pointer,
    // not a copy made here.
    TableManager::Inst().Register(&AsITable(table));
}

}  // namespace

// Two tables about players and line-ups, PlayerContentsPartsActiveTBL and AutoLineupsTBL, come
// with this group and not with the match group, so OnMatchTBLs alone does not bring them.
void TableRegister::OnCommonTBLs() {
    Register(ContentsColorTBL::Inst());
    Register(StringTBL::Inst());
    Register(ServerAlertStringTBL::Inst());
    Register(SystemConfigTBL::Inst());
    Register(CountryTBL::Inst());
    Register(LanguageTBL::Inst());
    Register(PlayerContentsPartsActiveTBL::Inst());
    Register(AutoLineupsTBL::Inst());
}

// Only the emblem tables come from here; AccountLevelTBL is handed over by OnMatchTBLs, so a
// caller that needs account levels must run that group too.
void TableRegister::OnAccountTBLs() {
    Register(EmblemTypeTBL::Inst());
    Register(EmblemTBL::Inst());
}

// Brings the teams without their players: PlayerTBL and its stat, level and position tables are in
// OnMatchTBLs.
void TableRegister::OnTeamTBLs() {
    Register(BasicsTeamTBL::Inst());
    Register(StatColorTBL::Inst());
}

// PlayerCostumePartsItemTBL is not among these, though it is named for items: it comes with the
// costume table's group, OnMatchTBLs.
void TableRegister::OnItemTBLs() {
    Register(ItemTBL::Inst());
    Register(RulePackageTBL::Inst());
    Register(ProductChargeTBL::Inst());
    Register(ShopPromotionListTBL::Inst());
}

void TableRegister::OnLeageuTBLs() {
    Register(LeagueTBL::Inst());
    Register(LeagueConfigTBL::Inst());
    Register(LeagueWinRewardTBL::Inst());
}

// Quests, events, the seasonal tables and the slot tables come as one group: a caller cannot bring
// in one of these families without the others.
void TableRegister::OnEventQuestTBLs() {
    Register(QuestTBL::Inst());
    Register(EventQuestTBL::Inst());
    Register(EventTBL::Inst());
    Register(EventQuestRewardTBL::Inst());
    Register(SeasonalEventDefineTBL::Inst());
    Register(SeasonalRewardTBL::Inst());
    Register(SeasonalStepTBL::Inst());
    Register(SeasonalDropTBL::Inst());
    Register(SeasonalAnimationTBL::Inst());
    Register(SlotEventDefineTBL::Inst());
    Register(SlotListTBL::Inst());
    Register(SlotMissionRewardTBL::Inst());
}

// A group of one table, so that the tutorial steps can be brought in without the match tables, and
// the match tables without them.
void TableRegister::OnTutorialTBLs() { Register(TutorialStepTBL::Inst()); }

// By far the longest group, and wider than play on the field: players, costumes, skills, sounds,
// cameras and the stadium are here as well. Code that needs just one of these, such as PlayerTBL
// for a list of players, still has to run the whole group.
void TableRegister::OnMatchTBLs() {
    Register(BallDataTBL::Inst());
    Register(PlayerTBL::Inst());
    Register(PlayerKindTBL::Inst());
    Register(PlayerSkillGroupTBL::Inst());
    Register(PlayerPitchInfoTBL::Inst());
    Register(PlayerBatterStatTBL::Inst());
    Register(PlayerPitcherStatTBL::Inst());
    Register(PlayerLevelTBL::Inst());
    Register(PlayerPositionTBL::Inst());
    Register(PlayerDefinePitchTBL::Inst());
    Register(PlayerCostumeTBL::Inst());
    Register(PlayerSpecialMotionTBL::Inst());
    Register(PitcherControlTBL::Inst());
    Register(PitcherBallpowerTBL::Inst());
    Register(PitcherReleaseTBL::Inst());
    Register(BatterLeadTBL::Inst());
    Register(BatterSwingSpeedTBL::Inst());
    Register(BattingSpeedTBL::Inst());
    Register(BattingReleaseTBL::Inst());
    Register(BattingContactTBL::Inst());
    Register(BaseAngleTBL::Inst());
    Register(BattingEyeTBL::Inst());
    Register(ZoneDefineTBL::Inst());
    Register(SkillListTBL::Inst());
    Register(SkillConditionTBL::Inst());
    Register(SkillEffectTBL::Inst());
    Register(SkillFXTBL::Inst());
    Register(SkillDirectionTBL::Inst());
    Register(PlayerDefinePositionTBL::Inst());
    Register(InGameRolePartsActiveTBL::Inst());
    Register(PlayerCostumePartsItemTBL::Inst());
    // The Default and Add tables do not all pair up: DefaultDefenderTBL has AddDefenderTBL and
    // DefaultRunnerConstTBL has AddRunnerConstTBL, but DefaultCommonTBL and DefaultPitcherTBL have
    // no Add table in this list.
    Register(DefaultCommonTBL::Inst());
    Register(DefaultPitcherTBL::Inst());
    Register(DefaultDefenderTBL::Inst());
    Register(AddDefenderTBL::Inst());
    Register(AIPlayTBL::Inst());
    Register(AIDefenseConstTBL::Inst());
    Register(DefenseFormationTBL::Inst());
    Register(AutoDefenseFormationTBL::Inst());
    Register(AISituationTBL::Inst());
    Register(RunnerMotionConstTBL::Inst());
    Register(DefaultRunnerConstTBL::Inst());
    Register(AddRunnerConstTBL::Inst());
    Register(IngameCommonTBL::Inst());
    Register(GameSpeedTBL::Inst());
    Register(IngameDirectionInfoTBL::Inst());
    Register(SoundGroupTBL::Inst());
    Register(SoundListTBL::Inst());
    // Registered here and not in OnAccountTBLs; moved there, it would be missing for a caller that
    // runs only the match group.
    Register(AccountLevelTBL::Inst());
    Register(StadiumTBL::Inst());
    // Its partner IngameDirectionInfoTBL is registered a few lines earlier, so the
    // condition-before-info order of the throw and tag tables below is not a rule for the whole
    // list.
    Register(IngameDirectionConditionTBL::Inst());
    Register(SliceBattedBallTBL::Inst());
    // The catch tables are not a full grid of grade by height: Easy has Ground, High_Fly, Waist
    // and Height, SafeFast and Tough lack High_Fly, and Dynamic has Ground alone. Fence_Play and
    // Line_Drive stand outside the grades. That makes 4 + 3 + 3 + 1 + 2 = 13 tables, each named in
    // its own line, followed by the one DHitCatchMotionInfoTBL.
    Register(DHitCatchMotion_Easy_GroundTBL::Inst());
    Register(DHitCatchMotion_Easy_High_FlyTBL::Inst());
    Register(DHitCatchMotion_Easy_WaistTBL::Inst());
    Register(DHitCatchMotion_Easy_HeightTBL::Inst());
    Register(DHitCatchMotion_SafeFast_GroundTBL::Inst());
    Register(DHitCatchMotion_SafeFast_WaistTBL::Inst());
    Register(DHitCatchMotion_SafeFast_HeightTBL::Inst());
    Register(DHitCatchMotion_Tough_GroundTBL::Inst());
    Register(DHitCatchMotion_Tough_WaistTBL::Inst());
    Register(DHitCatchMotion_Tough_HeightTBL::Inst());
    Register(DHitCatchMotion_Dynamic_GroundTBL::Inst());
    Register(DHitCatchMotion_Fence_PlayTBL::Inst());
    Register(DHitCatchMotion_Line_DriveTBL::Inst());
    Register(DHitCatchMotionInfoTBL::Inst());
    // Throws, catches of throws and tags each have two tables, one of conditions and one of infos,
    // and each is registered by itself: adding one of a pair does not bring the other.
    Register(DThrowMotionConditionTBL::Inst());
    Register(DThrowMotionInfoTBL::Inst());
    Register(DThrowCatchMotionConditionTBL::Inst());
    Register(DThrowCatchMotionInfoTBL::Inst());
    Register(DTagCastMotionConditionTBL::Inst());
    Register(DTagCastMotionInfoTBL::Inst());
    Register(RunPathTBL::Inst());
    Register(BallPhysicsConstantsTBL::Inst());
    Register(HitImpactCameraTBL::Inst());
    Register(CameraDataTBL::Inst());
    Register(PitcherViewCameraTBL::Inst());
    Register(BatterViewCameraTBL::Inst());
    Register(PitcherThrowCameraTBL::Inst());
    Register(HitCameraMovementTBL::Inst());
    Register(PitcherGaugeTBL::Inst());
    Register(BatterGaugeTBL::Inst());
    Register(PlayerCatcherLeadTBL::Inst());
    Register(PlayerCatcherCompetenceTBL::Inst());
    Register(PlayerCatcherDetectTBL::Inst());
    Register(SpeedColorTBL::Inst());
    // Stands apart from the other player tables near the top of the group. Related tables are not
    // always side by side, so look through the whole list before adding one: a second line for the
    // same table compiles and hands the same instance over twice.
    Register(PlayerAbilityTBL::Inst());
}
