/*
 * Binds the component names used in templates to the classes of the match's boards, banners, end
 * screens and reward icons. The item component types are registered first. Nothing here checks for
 * an earlier run; MatchControlComponentTypes::Register makes that check before calling it.
 */
#include "screens/match/MatchBoardComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/match/GameBoardUI.h"
#include "screens/match/MatchGameAdditionRewardUI.h"
#include "screens/match/MatchGameEndInningScoreItemUI.h"
#include "screens/match/MatchGameEndRewardItemIconUI.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchGameGetScoreUI.h"
#include "screens/match/MatchGameGoodPlayRewardUI.h"
#include "screens/match/MatchGameInningChangeUI.h"
#include "screens/match/MatchGameMatchRewardUI.h"
#include "screens/match/MatchGameResultViewUI.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "screens/match/MatchGameStartUI.h"
#include "screens/match/MatchGameTotalRewardUI.h"
#include "screens/match/MatchPysicalChangeUI.h"
#include "screens/match/MatchWaitUI.h"
#include "screens/shop/items/ItemComponentTypes.h"

void MatchBoardComponentTypes::Register() {
    using engine::ComponentTypes;
    // The reward icons show item pictures.
    ItemComponentTypes::Register();
    // Each string is a key matched by text, so it has to stay as the templates spell it even if
    // the class is renamed.
    ComponentTypes::Register<MatchGameScoreBoardUI>("MatchGameScoreBoardUI");
    ComponentTypes::Register<GameBoardUI>("GameBoardUI");
    ComponentTypes::Register<MatchGameEndUI>("MatchGameEndUI");
    // The component's name can differ from that of the template carrying it: MatchGameEndUI makes
    // this screen from "MatchGameResultUI".
    ComponentTypes::Register<MatchGameResultViewUI>("MatchGameResultViewUI");
    ComponentTypes::Register<MatchGameEndInningScoreItemUI>("MatchGameEndInningScoreItemUI");
    ComponentTypes::Register<MatchGameMatchRewardUI>("MatchGameMatchRewardUI");
    ComponentTypes::Register<MatchGameGoodPlayRewardUI>("MatchGameGoodPlayRewardUI");
    ComponentTypes::Register<MatchGameAdditionRewardUI>("MatchGameAdditionRewardUI");
    ComponentTypes::Register<MatchGameTotalRewardUI>("MatchGameTotalRewardUI");
    ComponentTypes::Register<MatchGameEndRewardItemIconUI>("MatchGameEndRewardItemIconUI");
    ComponentTypes::Register<MatchGameStartUI>("MatchGameStartUI");
    ComponentTypes::Register<MatchGameInningChangeUI>("MatchGameInningChangeUI");
    ComponentTypes::Register<MatchGameGetScoreUI>("MatchGameGetScoreUI");
    ComponentTypes::Register<MatchWaitUI>("MatchWaitUI");
    // The key repeats the class name's spelling, "Pysical"; changing it here alone would leave
    // templates that use it without a match.
    ComponentTypes::Register<MatchPysicalChangeUI>("MatchPysicalChangeUI");
}
