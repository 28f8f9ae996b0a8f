#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/GameNotiType.h"

namespace engine {
class GameObject;
}  // namespace engine

class GameNotiManager;

// A badge on a button or tab: shows its mark while its kind has an unread notice. It registers
// with the notice store once, before its first frame, and is re-evaluated by CheckNotiMark.
class GameNotiIconUI : public engine::Component, public engine::Authored {
  public:
    // Shows the mark exactly when the kind's list has an unread notice (never for Max).
    void Refresh();

    engine::GameObject* MarkIcon() const { return icon.get(); }
    GameNotiType type() const { return notiType; }
    static GameNotiManager& notiMgr();

    void Fields(engine::FieldVisitor& visitor) override;

    // The kind shown; Max shows none.
    GameNotiType notiType = GameNotiType::Max;
    // The badge mark.
    engine::Handle<engine::GameObject> icon;

  protected:
    void Start() override;
};
