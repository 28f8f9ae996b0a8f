#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class CommonControlItemUI;

// A container of control buttons that passes the match states on to them.
class CommonControlUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Initialize() {}
    // The item at index; null at or past the end.
    CommonControlItemUI* Item(int index) const;

    bool isActive() const override { return UIBase::isActive(); }
    // Shows the container and enters every present item.
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    std::vector<engine::Handle<CommonControlItemUI>> button_Objects;

    void Fields(engine::FieldVisitor& v) override;
};
