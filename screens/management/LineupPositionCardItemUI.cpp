/*
 * Fills one summary card from a player.
 */
#include "screens/management/LineupPositionCardItemUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "model/PlayerBase.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"

void LineupPositionCardItemUI::Apply(const PlayerBase& player) {
    // Kind 3 gives CARD_LEVEL_BG_003_L; the two zeros are fixed text, not padding, so kind 12
    // would give CARD_LEVEL_BG_0012_L.
    AtlasImage::SetSprite(img_Card.get(), fmt::format("CARD_LEVEL_BG_00{0}_L", player.cardKindTID()), false);
    UIUtil::SetText(label_Text.get(), std::to_string(player.level));
}

void LineupPositionCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Card", img_Card);
    v.Ref("label_Text", label_Text);
}
