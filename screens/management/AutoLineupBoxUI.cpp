/*
 * Drives the auto-lineup wizard as a state machine whose states are its pages. Open activates the
 * box, keeps a handle to it in uiBox_ and passes on the lineup info; PositionOpen, ErrorClose and
 * Close act through that handle and do nothing once it is empty. Init builds the pages and wires
 * their callbacks to the box, which picks the next state in OnNext. After the last pick the select
 * page's onCheckPosition goes through the box to its own onCheckPosition callback, and
 * PositionOpen or ErrorClose brings the outcome back.
 */
#include "screens/management/AutoLineupBoxUI.h"

#include <memory>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/management/AutoExitGroupUI.h"
#include "screens/management/AutoPositionGroupUI.h"
#include "screens/management/AutoSelectPlayerGroupUI.h"
#include "screens/management/AutoStartGroupUI.h"
#include "screens/management/ManagementComponentTypes.h"
#include "ui/MainUIMake.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIManager.h"

namespace {

// A page as a state of the box: shown on entry (then filled by `onEnter`), hidden on exit.
class PageState : public IState {
  public:
    PageState(UIBase* page, std::function<void()> onEnter) : page(page), onEnter(std::move(onEnter)) {}
    void Enter() override {
        // The page is made active before onEnter fills it, so the texts and tweens that its Apply
        // starts run on a page already on view.
        if (UIBase* p = page.get()) p->SetActive(true);
        if (onEnter) onEnter();
    }
    void Execute() override {}
    void Exit() override {
        if (UIBase* p = page.get()) p->SetActive(false);
    }

  private:
    engine::Handle<UIBase> page;
    std::function<void()> onEnter;
};

}  // namespace

AutoLineupBoxUI* AutoLineupBoxUI::Open(LineupSetInfo* setInfo) {
    ManagementComponentTypes::Register();
    uiBox_ = MainUI::ActiveUI<AutoLineupBoxUI>(eUIRootType::Overlay, UI::AutoLineupBoxUI,
                                               UIResc("LineUp", "AutoLineupBoxUI"), 910, true, false);
    if (AutoLineupBoxUI* box = uiBox_.get()) box->Apply(setInfo);
    return uiBox_.get();
}

void AutoLineupBoxUI::PositionOpen() {
    AutoLineupBoxUI* box = uiBox_.get();
    if (!box) return;
    // Apply shows this button again, so the next Open of the same box starts with it.
    if (engine::GameObject* exit = box->btn_Exit.get()) exit->SetActive(false);
    box->ChangeType(Type::Position);
}

void AutoLineupBoxUI::ErrorClose() {
    if (AutoLineupBoxUI* box = uiBox_.get()) box->Hide();
}

void AutoLineupBoxUI::Close() {
    if (AutoLineupBoxUI* box = uiBox_.get()) box->OnClose();
}

void AutoLineupBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void AutoLineupBoxUI::Init() {
    // The slot numbers 0 to 3 are shared by the MakeUI calls here, the typed getters below and the
    // values of Type; renumbering one means renumbering the others.
    NewBases(4);
    UIManager::Init();
    auto* start =
        MakeUI<AutoStartGroupUI>(0, UIResc("LineUp", "AutoStartGroupUI"), transform(), false, false);
    auto* select = MakeUI<AutoSelectPlayerGroupUI>(1, UIResc("LineUp", "AutoSelectPlayerGroupUI"),
                                                   transform(), false, false);
    auto* position =
        MakeUI<AutoPositionGroupUI>(2, UIResc("LineUp", "AutoPositionGroupUI"), transform(), false, false);
    auto* exit = MakeUI<AutoExitGroupUI>(3, UIResc("LineUp", "AutoExitGroupUI"), transform(), false, false);
    // The close button stays above the pages.
    if (engine::GameObject* button = btn_Exit.get()) button->transform()->SetAsLastSibling();
    stateMgr.Destroy();
    stateMgr.Add(Type::Start, std::make_shared<PageState>(start, [start] {
                     if (start) start->Apply();
                 }));
    // The callback reads info when the page is entered, not when it is registered, so a page built
    // here still gets the info that a later Apply stores.
    stateMgr.Add(Type::SelectPlayer, std::make_shared<PageState>(select, [this, select] {
                     if (select) select->Apply(info);
                 }));
    stateMgr.Add(Type::Position, std::make_shared<PageState>(position, [this, position] {
                     if (position) position->Apply(info);
                 }));
    stateMgr.Add(Type::End, std::make_shared<PageState>(exit, [exit] {
                     if (exit) exit->Apply();
                 }));
    if (start) start->onNext = [this] { OnNext(); };
    if (select) {
        select->onNext = [this] { OnNext(); };
        select->onCheckPosition = [this] { OnCheckPosition(); };
    }
    if (position) position->onNext = [this] { OnNext(); };
    if (exit) exit->onNext = [this] { OnNext(); };
}

AutoStartGroupUI* AutoLineupBoxUI::startGroupUI() const { return At<AutoStartGroupUI>(0); }
AutoSelectPlayerGroupUI* AutoLineupBoxUI::selectPlayerGroupUI() const {
    return At<AutoSelectPlayerGroupUI>(1);
}
AutoPositionGroupUI* AutoLineupBoxUI::positionGroupUI() const { return At<AutoPositionGroupUI>(2); }
AutoExitGroupUI* AutoLineupBoxUI::exitGroupUI() const { return At<AutoExitGroupUI>(3); }

void AutoLineupBoxUI::Apply(LineupSetInfo* setInfo) {
    // Null info leaves the box in the state it had. Otherwise info is stored before the change of
    // state, since the pick and result pages read it on entry.
    if (!setInfo) return;
    info = setInfo;
    if (engine::GameObject* exit = btn_Exit.get()) exit->SetActive(true);
    ChangeType(Type::Start);
}

void AutoLineupBoxUI::OnNext() {
    switch (currentType()) {
        case Type::Start:
            return ChangeType(Type::SelectPlayer);
        case Type::SelectPlayer:
            return ChangeType(Type::Position);
        case Type::Position:
            return ChangeType(Type::End);
        // A step on from End lands here, and because OnClose sees End too, the box then hides
        // without asking.
        default:
            return OnClose();
    }
}

void AutoLineupBoxUI::OnClose() {
    if (currentType() == Type::End) return Hide();
    // The answer may come when the box is already gone, so the callback holds a handle instead of
    // this and tests it. An answer other than Ok leaves the wizard on its page.
    engine::Handle<AutoLineupBoxUI> self = this;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [self](MsgID id) {
            if (AutoLineupBoxUI* box = self.get(); box && id == MsgID::Ok) box->Hide();
        },
        901187, 901186, 906003, 906004);
}

bool AutoLineupBoxUI::Shuts() {
    UIManager::Shuts();
    // On the result page the request closes nothing, which fits the hidden close button; on End
    // the box hides at once and on the other pages the question comes up. The return value is true
    // in each case.
    if (currentType() != Type::Position) OnClose();
    return true;
}

void AutoLineupBoxUI::Hide() { MainUI::InactiveUI<AutoLineupBoxUI>(UI::AutoLineupBoxUI); }

void AutoLineupBoxUI::Fields(engine::FieldVisitor& v) { v.Ref("btn_Exit", btn_Exit); }
