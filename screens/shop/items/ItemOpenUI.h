#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class ItemOpenRescUI;
class ItemPackageBoxInfo;
class ItemRescUI;
struct ItemData;
namespace engine {
class Animation;
class GameObject;
class Text;
}  // namespace engine

// The item-box opening screen (main-registry slot ItemOpenUI, camera root, depth 2000): the box
// shakes and opens, each item the server hands out is shown with its effect and a counter running
// from the amount held before to the amount held after, and the items taken gather in a strip.
// One item is asked of the server at a time (R_ITEMBOX_OPENING); a tap (Next) or the back key
// moves on; a card the account did not own is first shown in the scene "NewPlayerScene". A box chained by its
// next key is asked for when this one ends, and the completion of the first box runs when the last one
// closes. A failed opening answer offers a retry or closing.
class ItemOpenUI : public UIBase, public engine::Authored {
  public:
    enum class ItemOpenState { init = 0, open = 1, open_sum = 2, result = 3, end = 4 };
    enum class ItemOpenAni { FX_Shop_OpenUI_01 = 0, FX_Shop_OpenUI_02 = 1 };

    // Wires the item manager and the box records to the opening screen and the lobby senders, and
    // registers the new-player scene.
    static void Bind();
    // The box record's Action: opens the panel for the record from its start.
    static ItemOpenUI* ItemInit(ItemPackageBoxInfo& info);
    // An opening answer arrived for the record: the open panel shows the item taken.
    static ItemOpenUI* ItemOpen(ItemPackageBoxInfo& info);
    // A failed opening answer: the notice "item open error {0}", then a box that retries the
    // request or closes the opening (which finishes it and runs its completion).
    static void OnOpeningFailed(int serverCode);
    // A failed contents answer: a panel left waiting for the next box of a chain goes.
    static void OnContentsFailed();
    static ItemOpenUI* main();

    void Init() override;
    bool Shuts() override;
    void Apply(std::shared_ptr<ItemPackageBoxInfo> record);
    void Exec();
    void Next();
    void Close();
    void Finish();
    void Reset();
    void OnInit();
    void OnOpen();
    void OnResult();
    void doResult();
    // A card the account did not own: the new-player scene is added over the lobby and shows it
    // first; the opening goes on (OnOpen) when that scene closes.
    void OnNewPlayer(int playerID);
    void OnNewPlayerComplete();
    void AniFxFront(int index);
    void AniFxBack(int index);
    static void AniSkip(engine::Animation* animation);

    ItemOpenState itemOpenState = ItemOpenState::init;
    std::shared_ptr<ItemPackageBoxInfo> itemInfo;
    float fTime = 0.0f;
    float fShowTime = 1.2f;
    ItemOpenAni aniName = ItemOpenAni::FX_Shop_OpenUI_01;
    bool aniSkiped = false;
    bool aniSkipEnabled = true;
    bool isNewPlayer = false;

    ItemOpenRescUI* itemOpenUI() const { return itemOpenUI_.get(); }
    engine::GameObject* resultStrip() const { return goResult.get(); }
    bool goItemOpenShown() const;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Update() override;
    void SendOpening();
    void LoadClips();
    void WaitEffect();
    engine::Routine NewPlayerRoutine(int playerID);
    bool aniFxPlaying() const;
    void CountUp(float f);

    engine::Handle<engine::GameObject> goItemInit, goItemOpen, goItemResult, goResult, goItemOpenRoot;
    engine::Handle<ItemRescUI> rescInit;
    engine::Handle<engine::Text> label_ItemTitle, label_ItemName, label_Count, label_BoxCount;
    engine::Handle<engine::GameObject> sprite_Gold, sprite_Dia, sprite_CCoin, goBoxCount;
    engine::Handle<engine::Animation> aniFx;
    std::vector<engine::Handle<engine::GameObject>> goPlayerKindFx, goPlayerBackFx, goBackBG;

    engine::Handle<ItemOpenRescUI> itemOpenUI_;
    engine::Handle<GameObjectPool> goPool;
    engine::Handle<engine::Animation> aniFrontFx, aniBackFx;
    const ItemData* itemData = nullptr;
};
