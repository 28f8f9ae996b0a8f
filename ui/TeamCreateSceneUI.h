#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

// The UI root of club creation: one slot per page (0 the starting squad, 1 the nation and
// language, 2 the platform choice), each panel made from its template under goParent on first use.
class TeamCreateSceneUI : public UIManager, public engine::Authored {
  public:
    enum Slot { Lineup = 0, Select = 1, Platform = 2, Max = 3 };

    // The three slots, then the registry.
    void Init() override;
    // Shows the page's panel, made on first use; null for a slot out of range.
    UIBase* ActiveUI(int type);
    template <typename T>
    T* ActiveUI(int type) {
        return dynamic_cast<T*>(ActiveUI(type));
    }
    void InActiveUI(int type);

    engine::Handle<engine::GameObject> goParent;

    void Fields(engine::FieldVisitor& v) override;
};
