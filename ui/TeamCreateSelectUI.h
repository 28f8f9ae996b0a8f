#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class TeamCreateSelectItemUI;
struct CountryData;
struct LanguageData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The list page of the nation and language choice: one item per table row under go_Nation.
class TeamCreateSelectUI : public UIBase, public engine::Authored {
  public:
    // The item pool; the list starts empty.
    void Init() override;
    void Clear() override;
    // Every item back into the pool.
    void Reset();
    void ApplyNation(const std::vector<CountryData>& list);
    void ApplyLanguage(const std::vector<LanguageData>& list);
    // An item from the pool under go_Nation, listed; null when the pool gives none.
    TeamCreateSelectItemUI* GetItem();
    // The item of that id looks selected, every other one not.
    void SetSelectColor(int itemID);
    void OnClickNation(int id);
    void OnClickLanguage(int id);

    const std::vector<TeamCreateSelectItemUI*>& items() const { return lstItem; }

    std::function<void(int)> onNation, onLanguage;
    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> go_Nation;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void Rebuild();

    engine::Handle<GameObjectPool> goPool;
    std::vector<TeamCreateSelectItemUI*> lstItem;
};
