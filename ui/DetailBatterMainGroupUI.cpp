/*
 * Passes one card to two lists of items, with true for the fastball list and false for the
 * breaking-ball list, then writes the two headings. Empty entries are skipped.
 */
#include "ui/DetailBatterMainGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/PlayerDetailRectItemUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kFastBall = 901062;
constexpr int kBreakingBall = 901063;

}  // namespace

void DetailBatterMainGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    // Without a card the items and headings keep what they last showed.
    if (!pBase) return;
    for (const auto& item : fastBallItems)
        if (item) {
            // Each item is initialised again before every Apply, so the group can be filled
            // repeatedly.
            item->Init();
            item->Apply(pBase, true, w);
        }
    for (const auto& item : breakBallItems)
        if (item) {
            item->Init();
            item->Apply(pBase, false, w);
        }
    UIUtil::SetText(label_FastName.get(), kFastBall);
    UIUtil::SetText(label_BreakName.get(), kBreakingBall);
}

void DetailBatterMainGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_FastName", label_FastName);
    v.Ref("label_BreakName", label_BreakName);
    // Both lists use this visitor, which stores each entry as one reference called "item".
    auto corner = [](engine::FieldVisitor& e, engine::Handle<PlayerDetailRectItemUI>& item) {
        e.Ref("item", item);
    };
    v.List("fastBallItems", fastBallItems, corner);
    v.List("breakBallItems", breakBallItems, corner);
}
