/*
 * Fills the record list on opening and empties it on closing. Open hands the history to Apply,
 * which adds one element per match, and a lineup click in an element comes back through
 * RequestRoster to the box's own callback. Apply only adds, so Close has to drop the elements of
 * one showing before the next; Clear and Shuts both go through it.
 */
#include "screens/content/LeagueRecordBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/content/LeagueRecordElement.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

LeagueRecordBoxUI* LeagueRecordBoxUI::Open(
    const std::vector<Net::LeagueMessages::LeagueMatchHistory>& history) {
    auto* box = MainUI::ActiveUI<LeagueRecordBoxUI>(eUIRootType::Overlay, UI::LeagueRecordBoxUI,
                                                    UIResc("League", "LeagueRecordBoxUI"), 910, true, false);
    if (box) box->Apply(history);
    return box;
}

void LeagueRecordBoxUI::Awake() {
    RegisterMethod("Close", [this] { Close(); });
}

void LeagueRecordBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 911042);
}

void LeagueRecordBoxUI::Apply(const std::vector<Net::LeagueMessages::LeagueMatchHistory>& list) {
    for (const auto& item : list) ApplyItem(item);
}

void LeagueRecordBoxUI::ApplyItem(const Net::LeagueMessages::LeagueMatchHistory& item) {
    engine::GameObject* root = goRoot.get();
    if (!root) return;
    auto* element = UIBase::MakeUI<LeagueRecordElement>(root->transform(),
                                                        UIResc("League", "LeageuRecordElementItem"), true);
    if (!element) return;
    // The element calls back into the box, which reads onClickRoster at the click, so it may be
    // assigned after Open returns.
    element->onClickRoster = [this](int matchIndex, int p1, int p2) { RequestRoster(matchIndex, p1, p2); };
    element->Apply(item);
}

void LeagueRecordBoxUI::Close() {
    if (engine::GameObject* root = goRoot.get()) {
        engine::Transform* t = root->transform();
        // Goes backwards so the indices still to visit stay valid, and detaches each element first
        // so goRoot is empty once the loop ends.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            child->transform()->SetParent(nullptr, false);
            engine::GameObject::Destroy(child);
        }
    }
    SetActive(false);
}

void LeagueRecordBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("goRoot", goRoot);
}
