#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class OpenCardEventData;
class OpenPlayerCardItemUI;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The card reveal box (main-registry slot OpenPlayerCardBoxUI, overlay depth 930): every card of
// one unlock event in a row with its name. A tap or the back key closes it and lets the
// presentation queue go on.
class OpenPlayerCardBoxUI : public UIBase, public engine::Authored {
  public:
    static OpenPlayerCardBoxUI* Open(std::shared_ptr<OpenCardEventData> event);
    static OpenPlayerCardBoxUI* main();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Apply(std::shared_ptr<OpenCardEventData> event);
    void SetListItem(const std::vector<std::shared_ptr<PlayerBase>>& cards);
    void ClearPool();
    void OnClose();

    const std::vector<engine::Handle<OpenPlayerCardItemUI>>& items() const { return lstItem; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FinishEvent();

    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_OpenPlayer, label_Touch;
    engine::Handle<GameObjectPool> goPool;
    std::shared_ptr<OpenCardEventData> openCardInfo;
    std::vector<engine::Handle<OpenPlayerCardItemUI>> lstItem;
};
