#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "screens/content/PracticeSetInfo.h"

class GameManager;
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
class PracticeCardItemUI;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The practice popup: the owned cards on a pitcher and a batter tab; the chosen card starts a
// practice match, or, opened during one, comes into it.
class PracticePopupUI : public UIBase, public engine::Authored {
  public:
    static PracticePopupUI* Open();

    // Once per panel object: a fresh selection, the item pool and the texts.
    void Init() override;
    bool Shuts() override;
    // The shown tab's list afresh, its first card chosen.
    void Apply();
    void SetItemList();
    void SetSelectBtn();
    void FindSelectPlayer();
    void OnClickItem(const std::shared_ptr<PlayerBase>& pBase);
    void OnClickPitcher();
    void OnClickBatter();
    // Outside a match: the teams, the practice mode and the match scene; in one: the chosen
    // card's character is loaded and onChange gets the card. Then the popup closes.
    void OnClickInGame();
    void OnClose();

    const PracticeSetInfo* setInfo() const { return setInfo_.get(); }
    const std::vector<engine::Handle<PracticeCardItemUI>>& items() const { return lstItem; }
    bool pitcherTab() const { return isPitcherTab; }

    std::function<void(const std::shared_ptr<PlayerBase>&)> onChange;
    // The match the popup is opened over, set with onChange; null outside one.
    GameManager* gameMgr = nullptr;
    std::function<void()> onClose;

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Desc, label_Src, label_Go, label_Change, label_Pitcher, label_Batter;
    engine::Handle<engine::Image> img_Pitcher, img_Batter;
    engine::Handle<engine::GameObject> cardRoot;

  protected:
    void Awake() override;

  private:
    std::unique_ptr<PracticeSetInfo> setInfo_;
    engine::Handle<GameObjectPool> goPool;
    bool isPitcherTab = false;
    std::vector<engine::Handle<PracticeCardItemUI>> lstItem;
};
