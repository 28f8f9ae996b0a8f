/*
 * Draws one gauge cell by showing the face that matches the state, sizing it to the cell and
 * placing the separator.
 */
#include "screens/content/LeagueGaugeItem.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"

void LeagueGaugeItem::Apply(int width, int height, GaugeState state, bool bComplete, bool bLast) {
    for (std::size_t n = 0; n < spriteGaugeItem.size(); ++n) {
        engine::RectTransform* face = spriteGaugeItem[n].get();
        if (!face) continue;
        // The state's number is the face's index. GaugeState::max is 3 while the faces end at
        // index 2, so it hides them all.
        const bool shown = static_cast<int>(n) == static_cast<int>(state);
        UIUtil::SetActive(face->gameObject(), shown);
        if (shown) face->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    }
    AtlasImage::SetSprite(atlas_Bar.get(), bComplete ? "GAUGE_BAR_003" : "GAUGE_BAR_001", false);
    engine::RectTransform* bar = spriteBar.get();
    if (!bar) return;
    UIUtil::SetActive(bar->gameObject(), !bLast);
    if (bLast) return;
    // The separator is 2 wide and its centre sits 1 inside the right edge. With a centred anchor,
    // a width of 60 gives x = 29, so it covers 28 to 30 and ends on the edge.
    bar->SetAnchoredPosition({static_cast<float>(width) * 0.5f - 1.0f, 0.0f});
    bar->SetSizeDelta({2.0f, static_cast<float>(height)});
}

void LeagueGaugeItem::Fields(engine::FieldVisitor& v) {
    v.Ref("spriteGaugeItem0", spriteGaugeItem[0]);
    v.Ref("spriteGaugeItem1", spriteGaugeItem[1]);
    v.Ref("spriteGaugeItem2", spriteGaugeItem[2]);
    v.Ref("spriteBar", spriteBar);
    v.Ref("atlas_Bar", atlas_Bar);
}
