/*
 * Fills the engine's component table with the UI classes, one call per class, each pairing a C++
 * type with a string key. Panel templates refer to a component by that key, so the table has to be
 * filled before such a template is read. The keys are literals written by hand: nothing ties a key
 * to its type, and a mismatched pair would still compile. The function keeps no state of its own;
 * what it leaves behind is held by engine::ComponentTypes.
 */
#include "ui/UIComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "foundation/DepthUnit.h"
#include "foundation/GMFX_Anim_Manual.h"
#include "foundation/GUFX_Comp_Manual.h"
#include "foundation/ScrollingUV.h"
#include "ui/AbilityGroupUI.h"
#include "ui/AbilityItemUI.h"
#include "ui/AtlasImage.h"
#include "ui/BarCardItemUI.h"
#include "ui/BarGraph.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BatterPredictButtonUI.h"
#include "ui/BatterPredictUI.h"
#include "ui/BatterStateGroupUI.h"
#include "ui/BattingControlUI.h"
#include "ui/BattingGaugeUI.h"
#include "ui/BattingTimingUI.h"
#include "ui/BoxBaseFrameRC.h"
#include "ui/BoxBaseFrameUI.h"
#include "ui/BreakSceneUI.h"
#include "ui/ButtonEx.h"
#include "ui/ColorSetter.h"
#include "ui/ContentTimerUI.h"
#include "ui/CostChangeUI.h"
#include "ui/DepthManager.h"
#include "ui/DetailBallStatTooltipUI.h"
#include "ui/DetailBatterMainGroupUI.h"
#include "ui/DetailBatterSubGroupUI.h"
#include "ui/DetailPitcherMainGroupUI.h"
#include "ui/DetailPitcherSubGroupUI.h"
#include "ui/DropdownContent.h"
#include "ui/DropdownEx.h"
#include "ui/EmblemBaseUI.h"
#include "ui/FPS.h"
#include "ui/GameErrorUI.h"
#include "ui/GameFeedbackItemUI.h"
#include "ui/GameFeedbackUI.h"
#include "ui/GameOptionUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/ItemIconUI.h"
#include "ui/ItemUnitUI.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/LoadingImageUI.h"
#include "ui/LoginSceneUI.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/LoopScrollRect.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MaintenanceUI.h"
#include "ui/MenuBoxUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/MessageUI.h"
#include "ui/NetworkFailUI.h"
#include "ui/NetworkUI.h"
#include "ui/NewVersionUI.h"
#include "ui/NotAvailableUI.h"
#include "ui/OptionBoxUI.h"
#include "ui/PitcherStateGroupUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/PlayerBarCard.h"
#include "ui/PlayerBaseUI.h"
#include "ui/PlayerDetailRectItemUI.h"
#include "ui/PlayerDetailSliderItemUI.h"
#include "ui/PlayerDetailStatusItemUI.h"
#include "ui/PlayerLargeCard.h"
#include "ui/PlayerSmallCard.h"
#include "ui/RecycleScrollRect.h"
#include "ui/ScrollUVAnimator.h"
#include "ui/SpriteAnimation2.h"
#include "ui/TeamCreateLineupBatterUI.h"
#include "ui/TeamCreateLineupPitcherUI.h"
#include "ui/TeamCreateLineupSceneUI.h"
#include "ui/TeamCreatePlatformLoginItemUI.h"
#include "ui/TeamCreatePlatformLoginUI.h"
#include "ui/TeamCreatePlatformSceneUI.h"
#include "ui/TeamCreateSceneUI.h"
#include "ui/TeamCreateSelectConfirmUI.h"
#include "ui/TeamCreateSelectItemUI.h"
#include "ui/TeamCreateSelectSceneUI.h"
#include "ui/TeamCreateSelectUI.h"
#include "ui/ToggleEx.h"
#include "ui/ToolTipUI.h"
#include "ui/TutorialItemUI.h"
#include "ui/UIButton.h"
#include "ui/UILabel.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"
#include "ui/UIRawImageUV.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"
#include "ui/UITweener.h"
#include "ui/UVanimatorLoop.h"
#include "ui/UnitLoopScrollItem.h"
#include "ui/UnitLoopScrollUI.h"
#include "ui/UnitScrollRectUI.h"
#include "ui/UnitScrollSnap.h"
#include "ui/UnitStringUI.h"
#include "ui/UnitTweener.h"
#include "ui/UnitUserUI.h"
#include "ui/WaitingUI.h"

// Each key is the class name without its namespace, so Zelt::UI::UILabel, Unit::UnitTweener and
// the global DepthManager share one flat set of names. Two classes of the same name in different
// namespaces would therefore ask for the same key. Renaming a class in C++ does not touch its
// literal, and templates that carry the key depend on the literal, not on the class. A new
// component needs its header among the includes and one more call here.
void UIComponentTypes::Register() {
    using engine::ComponentTypes;
    // UIBase has no include line of its own: its declaration arrives through ui/UIManager.h, which
    // includes ui/UIBase.h for the base class of UIManager.
    ComponentTypes::Register<UIBase>("UIBase");
    // A UIManager is itself a UIBase, so a template can carry a registry that also fills a panel
    // slot of another registry.
    ComponentTypes::Register<UIManager>("UIManager");
    // UIManager::Add looks for a panel by its C++ type and adds the component when the object
    // lacks it, without going through these keys. The key matters for components that the template
    // itself carries.
    ComponentTypes::Register<GamePlaySceneUI>("GamePlaySceneUI");
    ComponentTypes::Register<GameFeedbackUI>("GameFeedbackUI");
    ComponentTypes::Register<GameFeedbackItemUI>("GameFeedbackItemUI");
    ComponentTypes::Register<GameErrorUI>("GameErrorUI");
    ComponentTypes::Register<GameOptionUI>("GameOptionUI");
    ComponentTypes::Register<DepthManager>("DepthManager");
    // DepthUnit is declared under foundation, unlike DepthManager above, but is registered here
    // with the rest.
    ComponentTypes::Register<DepthUnit>("DepthUnit");
    // This and the next four types sit in Zelt::UI: the type argument needs the qualifier, the key
    // leaves it out. UILabel has settings beyond those of engine::Text; UILabel::Fields visits the
    // Text fields first, then its colours, effects and text sets.
    ComponentTypes::Register<Zelt::UI::UILabel>("UILabel");
    ComponentTypes::Register<Zelt::UI::UISprite>("UISprite");
    ComponentTypes::Register<Zelt::UI::UITexture>("UITexture");
    ComponentTypes::Register<Zelt::UI::UIButton>("UIButton");
    // The settings of this type are nested: UIOption::Fields lists targets, and each target holds
    // colour and effect lists of its own.
    ComponentTypes::Register<Zelt::UI::UIOption>("UIOption");
    // A global class between neighbours from Zelt::UI, so the type argument takes no qualifier.
    ComponentTypes::Register<UIRawImageUV>("UIRawImageUV");
    ComponentTypes::Register<Zelt::UI::UITweener>("UITweener");
    // UnitTweener and the UITweener above are separate classes in separate namespaces; with the
    // namespaces dropped, only the class names keep their keys apart.
    ComponentTypes::Register<Unit::UnitTweener>("UnitTweener");
    ComponentTypes::Register<Zelt::UI::RecycleScrollRect>("RecycleScrollRect");
    ComponentTypes::Register<Zelt::UI::LoopScrollRect>("LoopScrollRect");
    ComponentTypes::Register<Unit::UnitScrollRectUI>("UnitScrollRectUI");
    ComponentTypes::Register<Unit::UnitScrollSnap>("UnitScrollSnap");
    ComponentTypes::Register<ToolTipUI>("ToolTipUI");
    ComponentTypes::Register<AbilityItemUI>("AbilityItemUI");
    ComponentTypes::Register<AbilityGroupUI>("AbilityGroupUI");
    ComponentTypes::Register<PlatformRecordBoxUI>("PlatformRecordBoxUI");
    ComponentTypes::Register<TeamCreateLineupBatterUI>("TeamCreateLineupBatterUI");
    ComponentTypes::Register<TeamCreateLineupPitcherUI>("TeamCreateLineupPitcherUI");
    ComponentTypes::Register<TeamCreateLineupSceneUI>("TeamCreateLineupSceneUI");
    ComponentTypes::Register<TeamCreatePlatformLoginItemUI>("TeamCreatePlatformLoginItemUI");
    ComponentTypes::Register<TeamCreatePlatformLoginUI>("TeamCreatePlatformLoginUI");
    ComponentTypes::Register<TeamCreatePlatformSceneUI>("TeamCreatePlatformSceneUI");
    ComponentTypes::Register<TeamCreateSceneUI>("TeamCreateSceneUI");
    ComponentTypes::Register<TeamCreateSelectConfirmUI>("TeamCreateSelectConfirmUI");
    ComponentTypes::Register<TeamCreateSelectItemUI>("TeamCreateSelectItemUI");
    ComponentTypes::Register<TeamCreateSelectSceneUI>("TeamCreateSelectSceneUI");
    ComponentTypes::Register<TeamCreateSelectUI>("TeamCreateSelectUI");
    ComponentTypes::Register<TutorialItemUI>("TutorialItemUI");
    // These three belong to Unit. The two loop-scroll types here are distinct from
    // Zelt::UI::LoopScrollRect above, and each has its own key.
    ComponentTypes::Register<Unit::UnitLoopScrollItem>("UnitLoopScrollItem");
    ComponentTypes::Register<Unit::UnitLoopScrollUI>("UnitLoopScrollUI");
    ComponentTypes::Register<Unit::SpriteAnimation2>("SpriteAnimation2");
    ComponentTypes::Register<AtlasImage>("AtlasImage");
    ComponentTypes::Register<ButtonEx>("ButtonEx");
    ComponentTypes::Register<LongPressEventTrigger>("LongPressEventTrigger");
    ComponentTypes::Register<ColorSetter>("ColorSetter");
    ComponentTypes::Register<ToggleEx>("ToggleEx");
    ComponentTypes::Register<BarGraph>("BarGraph");
    // The lower-case "a" is the spelling of the class and of its header, and the key repeats it
    // letter for letter.
    ComponentTypes::Register<UVanimatorLoop>("UVanimatorLoop");
    ComponentTypes::Register<BoxBaseFrameRC>("BoxBaseFrameRC");
    ComponentTypes::Register<BoxBaseFrameUI>("BoxBaseFrameUI");
    ComponentTypes::Register<CostChangeUI>("CostChangeUI");
    ComponentTypes::Register<MainTopUI>("MainTopUI");
    ComponentTypes::Register<MainBottomUI>("MainBottomUI");
    ComponentTypes::Register<MenuBoxUI>("MenuBoxUI");
    ComponentTypes::Register<OptionBoxUI>("OptionBoxUI");
    ComponentTypes::Register<MessageBoxUI>("MessageBoxUI");
    ComponentTypes::Register<MessageUI>("MessageUI");
    ComponentTypes::Register<MessageNotiUI>("MessageNotiUI");
    ComponentTypes::Register<WaitingUI>("WaitingUI");
    ComponentTypes::Register<LoginSceneUI>("LoginSceneUI");
    ComponentTypes::Register<BreakSceneUI>("BreakSceneUI");
    ComponentTypes::Register<NotAvailableUI>("NotAvailableUI");
    ComponentTypes::Register<NewVersionUI>("NewVersionUI");
    ComponentTypes::Register<MaintenanceUI>("MaintenanceUI");
    ComponentTypes::Register<NetworkUI>("NetworkUI");
    ComponentTypes::Register<NetworkFailUI>("NetworkFailUI");
    ComponentTypes::Register<LoadingImageUI>("LoadingImageUI");
    ComponentTypes::Register<ContentTimerUI>("ContentTimerUI");
    // This type and the two after it are declared under foundation, not ui, so their headers stand
    // near the top of the include block.
    ComponentTypes::Register<GMFX_Anim_Manual>("GMFX_Anim_Manual");
    ComponentTypes::Register<GUFX_Comp_Manual>("GUFX_Comp_Manual");
    ComponentTypes::Register<ScrollingUV>("ScrollingUV");
    // ScrollUVAnimator and the ScrollingUV above are two types from different folders; their keys
    // are easily swapped, and the swap would compile.
    ComponentTypes::Register<ScrollUVAnimator>("ScrollUVAnimator");
    ComponentTypes::Register<DropdownEx>("DropdownEx");
    ComponentTypes::Register<DropdownContent>("DropdownContent");
    ComponentTypes::Register<FPS>("FPS");
    // PlayerBaseUI is in Unit while the three card types after it are global, so the qualifier
    // cannot be copied down the group.
    ComponentTypes::Register<Unit::PlayerBaseUI>("PlayerBaseUI");
    ComponentTypes::Register<PlayerSmallCard>("PlayerSmallCard");
    ComponentTypes::Register<PlayerLargeCard>("PlayerLargeCard");
    ComponentTypes::Register<PlayerBarCard>("PlayerBarCard");
    ComponentTypes::Register<BarCardItemUI>("BarCardItemUI");
    ComponentTypes::Register<BatterStateGroupUI>("BatterStateGroupUI");
    ComponentTypes::Register<DetailBatterMainGroupUI>("DetailBatterMainGroupUI");
    ComponentTypes::Register<DetailBatterSubGroupUI>("DetailBatterSubGroupUI");
    ComponentTypes::Register<PlayerDetailRectItemUI>("PlayerDetailRectItemUI");
    ComponentTypes::Register<PlayerDetailSliderItemUI>("PlayerDetailSliderItemUI");
    ComponentTypes::Register<PlayerDetailStatusItemUI>("PlayerDetailStatusItemUI");
    ComponentTypes::Register<DetailBallStatTooltipUI>("DetailBallStatTooltipUI");
    ComponentTypes::Register<DetailPitcherMainGroupUI>("DetailPitcherMainGroupUI");
    ComponentTypes::Register<DetailPitcherSubGroupUI>("DetailPitcherSubGroupUI");
    ComponentTypes::Register<PitcherStateGroupUI>("PitcherStateGroupUI");
    // Four types from Unit in a row. LeagueBadgeUI and EmblemBaseUI have no Unit in their class
    // names, so only the qualifier shows where they belong.
    ComponentTypes::Register<Unit::UnitUserUI>("UnitUserUI");
    ComponentTypes::Register<Unit::UnitStringUI>("UnitStringUI");
    ComponentTypes::Register<Unit::LeagueBadgeUI>("LeagueBadgeUI");
    ComponentTypes::Register<Unit::EmblemBaseUI>("EmblemBaseUI");
    ComponentTypes::Register<ItemIconUI>("ItemIconUI");
    ComponentTypes::Register<ItemUnitUI>("ItemUnitUI");
    ComponentTypes::Register<BattingControlUI>("BattingControlUI");
    ComponentTypes::Register<BattingGaugeUI>("BattingGaugeUI");
    ComponentTypes::Register<BattingTimingUI>("BattingTimingUI");
    ComponentTypes::Register<BatterPitchInfoUI>("BatterPitchInfoUI");
    ComponentTypes::Register<BatterPredictUI>("BatterPredictUI");
    ComponentTypes::Register<BatterPredictButtonUI>("BatterPredictButtonUI");
}
