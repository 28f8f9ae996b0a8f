/*
 * Runs the opening of an item box as a state machine: init shows the box, open plays the effect
 * for one item, open_sum counts its value up, and result adds it to the strip. From there a new
 * opening is requested, or end closes the panel or moves to the next box of a chain. Exec acts on
 * the state when a record arrives, Next acts on a tap, and WaitEffect and Update move things on
 * with time. They share itemInfo, which is null once Finish has run.
 */
#include "screens/shop/items/ItemOpenUI.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "foundation/EnumName.h"
#include "foundation/GameObjectPool.h"
#include "model/CardManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "screens/shop/items/ItemOpenRescUI.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/items/NewPlayerScene.h"
#include "tables/PlayerKindTBL.h"
#include "ui/AppScene.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/RefreshUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"
#include "ui/WaitingUI.h"

// These strings serve both as clip names on aniFx and as asset names under kClipFolder, so
// LoadClips and OnOpen depend on them.
template <>
struct EnumNames<ItemOpenUI::ItemOpenAni> {
    using A = ItemOpenUI::ItemOpenAni;
    static constexpr std::pair<A, std::string_view> entries[] = {{A::FX_Shop_OpenUI_01, "FX_Shop_OpenUI_01"},
                                                                 {A::FX_Shop_OpenUI_02, "FX_Shop_OpenUI_02"}};
};

namespace {

// Cards of this kind play the second clip, and a tap can't speed it up.
constexpr int kCardKindWithoutSkip = 3;
// The clip speed after a tap: an effect of 3.5 seconds would run in half a second.
constexpr float kSkipSpeed = 7.0f;
// Where the clips of the opening effect live, by their names.
constexpr const char* kClipFolder = "UI/Common/ItemOpen";

void ShowMenus(bool show) {
    MainTopUI::Active(show);
    MainBottomUI::Active(show);
}

// The gauge runs from 0 to 1. A null card or player leaves the widget as it was, so callers can
// pass on the result of a lookup directly.
void ShowCard(PlayerSmallCard* card, PlayerBase* player, float gauge) {
    if (!card || !player) return;
    card->SetLevel(player, gauge);
    card->SetActiveLevel(true);
    card->SetActiveLevelUp(true);
    card->SetActiveMainPlayerIcon(false);
    card->SetEnableRaycase(false);
}

}  // namespace

// Hooks the item records, the item manager and the protocol to this screen by callbacks, so they
// needn't call it by name.
void ItemOpenUI::Bind() {
    ItemPackageBoxInfo::onAction = [](ItemPackageBoxInfo& info) { ItemInit(info); };
    ItemManager::sendItemBoxInfo = [](int key) { Net::GProtocol::OnSend_R_ITEMBOX_INFO(key).Log(); };
    Net::GProtocol::onWaiting = [](bool show) { WaitingUI::Active(show); };
    NewPlayerScene::Register();
}

ItemOpenUI* ItemOpenUI::main() { return MainUI::GetUI<ItemOpenUI>(UI::ItemOpenUI); }

// Starts a box from the beginning: Init puts the state back to init before Apply runs Exec. The
// record must already be owned by a shared_ptr, because shared_from_this needs an owner.
ItemOpenUI* ItemOpenUI::ItemInit(ItemPackageBoxInfo& info) {
    auto* panel = MainUI::ActiveUI<ItemOpenUI>(eUIRootType::Camera, UI::ItemOpenUI,
                                               UIResc("Common", "ItemOpenUI"), 2000, true, false);
    if (!panel) return nullptr;
    panel->Init();
    panel->Apply(std::static_pointer_cast<ItemPackageBoxInfo>(info.shared_from_this()));
    return panel;
}

// Continues on the existing panel. Without Init the state is kept, so a record arriving after
// SendOpening is handled by Exec's open case.
ItemOpenUI* ItemOpenUI::ItemOpen(ItemPackageBoxInfo& info) {
    ItemOpenUI* panel = main();
    if (!panel) return nullptr;
    panel->Apply(std::static_pointer_cast<ItemPackageBoxInfo>(info.shared_from_this()));
    return panel;
}

// The notice appears in any case, but the retry question needs an active panel that holds a
// record. OK sends the same request again; the other answer gives the box up.
void ItemOpenUI::OnOpeningFailed(int serverCode) {
    MessageNotiUI::Active(fmt::format("item open error {0}", serverCode), 2.0f, true, nullptr);
    ItemOpenUI* panel = main();
    if (!panel || !panel->isActive() || !panel->itemInfo) return;
    // Without a way out the panel would stay open and every later box would wait behind it.
    engine::Handle<ItemOpenUI> owner = panel;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [owner](MsgID id) {
            // The panel may have been destroyed or finished while the question was up, so both are
            // checked again.
            ItemOpenUI* self = owner.get();
            if (!self || !self->itemInfo) return;
            if (id == MsgID::Ok) return self->SendOpening();
            // The key is cleared before Close, whose OnFinishAction lets the waiting boxes go on.
            ItemManager::Inst().ClearOpenKey();
            self->Close();
        },
        Manage::Utility::GetStringFormat(922901, serverCode), "", Manage::Utility::GetString(922902),
        Manage::Utility::GetString(922903));
}

// Acts only on a panel that is up without a record, as Next leaves it between two boxes of a
// chain. With no record left to finish, it hides the panel directly and doesn't go through Close.
void ItemOpenUI::OnContentsFailed() {
    ItemOpenUI* panel = main();
    if (!panel || !panel->isActive() || panel->itemInfo) return;
    panel->Reset();
    panel->SetActive(false);
    ShowMenus(true);
}

void ItemOpenUI::Awake() {
    RegisterMethod("Next", [this] { Next(); });
}

// Adds only clips that the effect lacks and whose asset exists, so repeated calls add nothing
// twice.
void ItemOpenUI::LoadClips() {
    if (engine::Animation* fx = aniFx.get())
        for (ItemOpenAni ani : {ItemOpenAni::FX_Shop_OpenUI_01, ItemOpenAni::FX_Shop_OpenUI_02}) {
            const std::string name(EnumToString(ani));
            const std::string asset = fmt::format("{0}/{1}", kClipFolder, name);
            if (!fx->GetClip(name) && engine::Resources::Exists(asset))
                fx->AddClip(engine::AnimationClip::Load(asset), name);
        }
}

void ItemOpenUI::Init() {
    UIBase::Init();
    LoadClips();
    itemOpenState = ItemOpenState::init;
    isNewPlayer = false;
    // Clears the strip left by the last box. On the first run there is no pool yet and nothing to
    // clear.
    if (GameObjectPool* pool = goPool.get()) pool->Remove(goResult.get());
    UIUtil::SetActive(goItemInit.get(), false);
    UIUtil::SetActive(goItemOpen.get(), false);
    UIUtil::SetActive(goItemResult.get(), false);
    // The pool and the large icon are made once and kept. Later runs return here, and Exec hides
    // the menus for them.
    if (goPool) return;
    engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Common", "IconResc", "ItemOpenRescUI"));
    goPool = GameObjectPool::MakeComponent(gameObject(), templ, 5, 5);
    if (GameObjectPool* pool = goPool.get())
        itemOpenUI_ = pool->AddChild<ItemOpenRescUI>(goItemOpenRoot.get());
    ShowMenus(false);
}

// Treated like a tap: Next decides from the state whether to speed up, go on, close or do nothing.
bool ItemOpenUI::Shuts() {
    UIBase::Shuts();
    Next();
    return true;
}

// A panel removed mid-opening (a scene change cleans the panels) still ends the opening, so the
// boxes waiting behind it open.
void ItemOpenUI::OnDestroy() {
    // Close empties itemInfo through Finish, so a panel closed in the normal way doesn't report
    // its end a second time.
    if (!itemInfo) return;
    Finish();
    ItemManager::Inst().OnFinishAction();
}

// The panel shares ownership of the record, which keeps it alive through the effects and waits
// that follow.
void ItemOpenUI::Apply(std::shared_ptr<ItemPackageBoxInfo> record) {
    itemInfo = std::move(record);
    Exec();
}

void ItemOpenUI::Exec() {
    ShowMenus(false);
    ItemPackageBoxInfo* info = itemInfo.get();
    if (!info) return;
    switch (itemOpenState) {
        case ItemOpenState::init: {
            UIUtil::SetActive(goBoxCount.get(), false);
            UIUtil::SetActive(goItemInit.get(), true);
            itemData = Manage::Utility::GetItemData(info->itemID);
            ItemRescUI* box = rescInit.get();
            if (itemData && itemData->itemEffectType == ItemEffectType::Box && box) {
                box->Apply(info->itemID, ItemResc::RescScale::original);
                // Rebuilds the strip of a box that was partly opened before: each call adds an
                // icon and raises openCount. The strip itself stays hidden until the result state.
                for (int i = 0; i < info->takeCount(); ++i) OnResult();
                ItemResc* resc = box->GetItemResc();
                // An icon without an opening look has nothing to wait for.
                if (!resc || !resc->hasOpeningLook()) return OnInit();
                resc->onOpenComplete = [owner = engine::Handle<ItemOpenUI>(this)] {
                    if (ItemOpenUI* self = owner.get()) self->OnInit();
                };
                resc->UpdateState(ItemResc::RescState::opening);
                return;
            }
            // Anything that isn't a box, or a panel without a box icon, has no box to show, so the
            // first opening is requested at once.
            if (box) box->Remove();
            itemOpenState = ItemOpenState::open;
            return SendOpening();
        }
        case ItemOpenState::open:
            // A new player is presented in a scene of its own first, and OnOpen follows when that
            // ends. The id comes from the card if there is one, else from the item row's effect
            // value, else it is 0.
            if (PackageItemUnit* item = info->GetItemUnit(); item && item->isNew) {
                const ItemData* row = item->data();
                return OnNewPlayer(item->playerBase ? item->playerBase->playerTID()
                                                    : (row ? row->itemEffectValue : 0));
            }
            return OnOpen();
        case ItemOpenState::result:
            UIUtil::SetActive(goItemResult.get(), true);
            return OnResult();
        case ItemOpenState::end: {
            // A nextKey above 0 names a further box in the chain. The panel then stays up, and the
            // item manager opens that box if it accepts the key.
            if (info->nextKey <= 0) return Close();
            ItemManager& items = ItemManager::Inst();
            if (items.UpdateOpenKey(info->nextKey)) items.ExecItemOpen();
            return;
        }
        case ItemOpenState::open_sum:
            return;
    }
}

// The state check lets the request go out once, even if the icon reports completion again.
void ItemOpenUI::OnInit() {
    if (itemOpenState != ItemOpenState::init) return;
    itemOpenState = ItemOpenState::open;
    SendOpening();
}

// The state has to be open before the answer arrives, or Exec would take the new record for
// another step.
void ItemOpenUI::SendOpening() {
    if (ItemPackageBoxInfo* info = itemInfo.get())
        Net::GProtocol::OnSend_R_ITEMBOX_OPENING(info->key, info->itemID).Log();
}

// Hides the effects and backgrounds that are switched on by index, so those of one card kind don't
// stay behind the next item.
void ItemOpenUI::Reset() {
    for (auto* list : {&goPlayerKindFx, &goPlayerBackFx, &goBackBG})
        for (auto& go : *list) UIUtil::SetActive(go.get(), false);
}

// Sets the stage for one item: the previous look is cleared, the item's type picks effects and
// texts, then the clip starts and WaitEffect takes over.
void ItemOpenUI::OnOpen() {
    UIUtil::SetActive(goItemOpen.get(), true);
    Reset();
    ItemPackageBoxInfo* info = itemInfo.get();
    PackageItemUnit* item = info ? info->GetItemUnit() : nullptr;
    if (!item) return;
    for (auto& money : {sprite_Gold, sprite_Dia, sprite_CCoin}) UIUtil::SetActive(money.get(), false);
    aniName = ItemOpenAni::FX_Shop_OpenUI_01;
    aniSkipEnabled = true;
    ItemOpenRescUI* big = itemOpenUI_.get();
    if (big) big->Apply(item->itemID, item->itemCount);
    const ItemData* row = item->data();
    const std::string name = row ? Manage::Utility::GetString(row->nameStringTID) : std::string();
    switch (item->GetItemType()) {
        case ItemEffectType::Gold:
        case ItemEffectType::Dia:
        case ItemEffectType::CCoin: {
            const ItemEffectType type = item->GetItemType();
            UIUtil::SetActive((type == ItemEffectType::Gold  ? sprite_Gold
                               : type == ItemEffectType::Dia ? sprite_Dia
                                                             : sprite_CCoin)
                                  .get(),
                              true);
            // The label starts at prevValue; CountUp raises it once the effect is over.
            UIUtil::SetText(label_Count.get(), Manage::Utility::GetNumberString(item->prevValue));
            AniFxBack(0);
            AniFxFront(0);
            UIUtil::SetText(label_ItemTitle.get(), 922021);
            UIUtil::SetText(label_ItemName.get(), name);
            break;
        }
        case ItemEffectType::LevelUp:
        case ItemEffectType::Event:
            AniFxBack(0);
            AniFxFront(0);
            UIUtil::SetTextFormat(label_Count.get(), 810080,
                                  Manage::Utility::GetNumberString(item->prevValue));
            UIUtil::SetText(label_ItemTitle.get(), 922022);
            UIUtil::SetText(label_ItemName.get(), name);
            break;
        case ItemEffectType::Card: {
            std::shared_ptr<PlayerBase> card = row ? CardManager::Inst().Find(row->itemEffectValue) : nullptr;
            if (!card || card->IsMaxLevel() || !item->playerBase) break;
            if (big) big->ActiveCount(false);
            if (ItemRescUI* resc = big ? big->GetResc() : nullptr) {
                if (PlayerSmallCard* widget = resc->GetCardResc()) {
                    widget->Apply(item->playerBase);
                    ShowCard(widget, item->playerBase.get(), 0.0f);
                }
            }
            UIUtil::SetTextFormat(label_Count.get(), 810080,
                                  Manage::Utility::GetNumberString(item->itemCount));
            const int kind = item->playerBase->cardKindTID();
            // The effect lists start at 0, so kind 3 uses entry 2; the lower bound keeps a kind of
            // 0 on entry 0.
            const int index = std::max(kind - 1, 0);
            AniFxFront(index);
            AniFxBack(index);
            if (index < static_cast<int>(goBackBG.size())) UIUtil::SetActive(goBackBG[index].get(), true);
            if (const PlayerKindData* kindRow = PlayerKindTBL::GetData(kind))
                UIUtil::SetText(label_ItemTitle.get(), kindRow->Name_String);
            if (item->playerBase->playerData)
                UIUtil::SetText(label_ItemName.get(), item->playerBase->playerData->name_string);
            if (kind == kCardKindWithoutSkip) {
                aniSkipEnabled = false;
                aniName = ItemOpenAni::FX_Shop_OpenUI_02;
            }
            break;
        }
        default:
            break;
    }
    if (engine::Animation* fx = aniFx.get()) {
        const std::string clip(EnumToString(aniName));
        // A skipped effect leaves its clip at kSkipSpeed, so the speed goes back to 1 before each
        // play.
        fx->SetSpeed(clip, 1.0f);
        fx->Rewind();
        fx->Play(clip);
    }
    aniSkiped = false;
    // itemData describes what is being opened, while row describes the item that came out. The
    // counter is only for boxes and disappears when nothing remains.
    if (itemData && itemData->itemEffectType == ItemEffectType::Box) {
        UIUtil::SetActive(goBoxCount.get(), info->remainCount() > 0);
        UIUtil::SetText(label_BoxCount.get(), std::to_string(info->remainCount()));
        if (ItemRescUI* box = rescInit.get())
            if (ItemResc* resc = box->GetItemResc()) resc->Shake(true);
    }
    WaitEffect();
}

void ItemOpenUI::WaitEffect() {
    // The panel is a parameter and not a capture: a coroutine copies its parameters into its
    // frame, while captures live in the lambda object, which is gone after this statement.
    StartCoroutine([](ItemOpenUI* self) -> engine::Routine {
        // The wait comes before the first check, so the effect has 0.1 seconds to start before it
        // is polled.
        do {
            co_await engine::WaitForSeconds{0.1f};
        } while (self->aniFxPlaying());
        if (self->itemOpenState != ItemOpenState::open) co_return;
        // After a skip the time starts at 100 seconds. For any fShowTime below that, the first
        // Update draws the final value and moves to result.
        self->fTime = self->aniSkiped ? 100.0f : 0.0f;
        self->itemOpenState = ItemOpenState::open_sum;
    }(this));
}

// A missing effect counts as finished, so a panel without one still moves on after the first wait.
bool ItemOpenUI::aniFxPlaying() const {
    const engine::Animation* fx = aniFx.get();
    return fx && fx->isPlaying();
}

// The handle is cleared first, so an index out of range or an empty entry leaves no earlier
// animation for Next to speed up.
void ItemOpenUI::AniFxFront(int index) {
    aniFrontFx = nullptr;
    if (index < 0 || index >= static_cast<int>(goPlayerKindFx.size())) return;
    engine::GameObject* go = goPlayerKindFx[index].get();
    if (!go) return;
    go->SetActive(true);
    aniFrontFx = go->GetComponent<engine::Animation>();
    // Undoes the speed that a skip may have left on this clip.
    if (engine::Animation* fx = aniFrontFx.get()) fx->SetSpeed(fx->playingClip(), 1.0f);
}

// Works as AniFxFront does, on the back effects, with its own handle so that Next can speed up
// both.
void ItemOpenUI::AniFxBack(int index) {
    aniBackFx = nullptr;
    if (index < 0 || index >= static_cast<int>(goPlayerBackFx.size())) return;
    engine::GameObject* go = goPlayerBackFx[index].get();
    if (!go) return;
    go->SetActive(true);
    aniBackFx = go->GetComponent<engine::Animation>();
    if (engine::Animation* fx = aniBackFx.get()) fx->SetSpeed(fx->playingClip(), 1.0f);
}

void ItemOpenUI::AniSkip(engine::Animation* animation) {
    if (animation) animation->SetSpeed(animation->playingClip(), kSkipSpeed);
}

void ItemOpenUI::Update() {
    if (itemOpenState != ItemOpenState::open_sum || aniFxPlaying()) return;
    fTime += engine::Time::deltaTime();
    // With fShowTime 2 and fTime 0.5 the share is 0.25. Capping it at 1 means the exact final
    // value is drawn before doResult runs.
    CountUp(std::min(fTime / fShowTime, 1.0f));
    if (fTime >= fShowTime) doResult();
}

// Draws the item at share f of its gain, from 0 to 1: a card by level and gauge, anything else as
// a number.
void ItemOpenUI::CountUp(float f) {
    ItemPackageBoxInfo* info = itemInfo.get();
    PackageItemUnit* item = info ? info->GetItemUnit() : nullptr;
    if (!item) return;
    const ItemEffectType type = item->GetItemType();
    ItemRescUI* resc = itemOpenUI_ ? itemOpenUI_->GetResc() : nullptr;
    PlayerSmallCard* card = resc ? resc->GetCardResc() : nullptr;
    if (type == ItemEffectType::Card && card) {
        const float c = static_cast<float>(item->pbCurrentToken);
        const float m = static_cast<float>(item->pbMaxToken);
        const float n = static_cast<float>(item->itemCount);
        // With 10 tokens of 50 and 20 gained, the gauge goes from 0.2 to 0.6 and stands at 0.4
        // when f is 0.5. The first case fills the gauge and also keeps a maximum of 0 from being
        // divided by, for token counts of 0 or more.
        const float gauge = item->pbCurrentToken >= item->pbMaxToken
                                ? 1.0f
                                : std::min(c / m + f * ((c + n) / m - c / m), 1.0f);
        ShowCard(card, item->GetUpdatePlayerBase(f), gauge);
        return;
    }
    const std::string value = Manage::Utility::GetNumberString(item->GetUpdateValue(f));
    if (type == ItemEffectType::Gold || type == ItemEffectType::Dia || type == ItemEffectType::CCoin)
        UIUtil::SetText(label_Count.get(), value);
    else
        UIUtil::SetTextFormat(label_Count.get(), 810080, value);
}

void ItemOpenUI::doResult() {
    if (itemOpenState != ItemOpenState::open_sum) return;
    itemOpenState = ItemOpenState::result;
    Exec();
}

// Takes the current item into the strip, both after its opening and when init rebuilds a partly
// opened box.
void ItemOpenUI::OnResult() {
    ItemPackageBoxInfo* info = itemInfo.get();
    if (!info) return;
    // A completed bundle of one has nothing to list, so the strip is hidden and gets no icon.
    if (info->isOpenComplete() && info->bundleCount == 1) {
        UIUtil::SetActive(goItemResult.get(), false);
    } else if (PackageItemUnit* item = info->GetItemUnit()) {
        GameObjectPool* pool = goPool.get();
        if (ItemOpenRescUI* icon = pool ? pool->AddChild<ItemOpenRescUI>(goResult.get()) : nullptr) {
            icon->Init();
            icon->Apply(item->itemID, item->itemCount);
            if (item->GetItemType() == ItemEffectType::Card) {
                icon->ActiveNew(item->isNew);
                if (PlayerSmallCard* card = icon->GetResc() ? icon->GetResc()->GetCardResc() : nullptr) {
                    card->Apply(item->playerBase);
                    ShowCard(card, item->GetResultPlayerBase(), 1.0f);
                }
                for (auto& go : goBackBG) UIUtil::SetActive(go.get(), false);
            }
        }
    }
    // Raised last, so everything above still refers to the item being drawn. Next then asks
    // isOpenComplete whether another opening is due.
    info->openCount += 1;
}

void ItemOpenUI::Next() {
    ItemPackageBoxInfo* info = itemInfo.get();
    switch (itemOpenState) {
        case ItemOpenState::open:
            // Only the first tap counts, and only while the main effect plays. All three
            // animations are sped up together so they stay in step.
            if (aniFxPlaying() && !aniSkiped && aniSkipEnabled) {
                aniSkiped = true;
                AniSkip(aniFx.get());
                AniSkip(aniFrontFx.get());
                AniSkip(aniBackFx.get());
            }
            return;
        case ItemOpenState::open_sum:
            // Pushes the time past fShowTime, so the next Update draws the final value and ends
            // the count.
            fTime += 100.0f;
            return;
        case ItemOpenState::result:
            if (info && info->isOpenComplete()) {
                itemOpenState = ItemOpenState::end;
                return Exec();
            }
            itemOpenState = ItemOpenState::open;
            return SendOpening();
        case ItemOpenState::end:
            // A finished box of a chain waits here for the next box's record.
            if (!info) return;
            if (info->nextKey <= 0) return Close();
            // Finish without Close keeps the panel up with itemInfo empty. Further taps then do
            // nothing until a new record comes, and OnContentsFailed hides the panel if that
            // fails.
            return Finish();
        case ItemOpenState::init:
            return;
    }
}

// Puts up the waiting panel while the scene loads. The item stays in itemInfo, so
// OnNewPlayerComplete can go on with it.
void ItemOpenUI::OnNewPlayer(int playerID) {
    isNewPlayer = true;
    WaitingUI::Active(true);
    RefreshUI::Action(RefreshType::ItemBox_Show);
    StartCoroutine(NewPlayerRoutine(playerID));
}

engine::Routine ItemOpenUI::NewPlayerRoutine(int playerID) {
    co_await engine::WaitForSeconds{0.1f};
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(NewPlayerScene::kSceneName, engine::LoadSceneMode::Additive);
    // Holds the loaded scene back until the smoothed progress below has reached 1.
    load->allowSceneActivation = false;
    float shown = 0.0f;
    float t = 0.0f;
    while (!load->isDone()) {
        co_await engine::NextFrame{};
        if (load->isDone()) break;
        t += engine::Time::unscaledDeltaTime();
        const float progress = load->progress();
        // Progress of 0.9 counts as fully loaded, because activation is still held back at that
        // point.
        const float target = progress < 0.9f ? progress : 1.0f;
        // A whole factor lands on the target itself, so the value can reach exactly 1.
        shown = t >= 1.0f ? target : engine::Mathf::Lerp(shown, target, t);
        if (progress < 0.9f) {
            // Once the shown value has caught up, the easing starts again from 0 for the next rise
            // in progress.
            if (shown >= progress) t = 0.0f;
        } else if (shown == 1.0f) {
            load->allowSceneActivation = true;
        }
    }
    NewPlayerScene* scene = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetRootGameObjects(NewPlayerScene::kSceneName))
        if ((scene = root->GetComponent<NewPlayerScene>())) break;
    if (!scene) {
        // Without the scene's content the card is still shown, by the opening itself.
        engine::Log::Warning("[ItemOpen] the scene {0} has no NewPlayerScene", NewPlayerScene::kSceneName);
        engine::SceneManager::UnloadSceneAsync(NewPlayerScene::kSceneName);
        WaitingUI::Active(false);
        OnNewPlayerComplete();
        co_return;
    }
    // The callback holds the panel by handle, since the panel may be destroyed while the new
    // player is on show.
    scene->Apply(playerID, [owner = engine::Handle<ItemOpenUI>(this)] {
        if (ItemOpenUI* self = owner.get()) self->OnNewPlayerComplete();
    });
    engine::SceneManager::SetActiveScene(NewPlayerScene::kSceneName);
    // Hidden only after the scene has the callback through which OnNewPlayerComplete shows the
    // main UI again.
    MainUI::Active(false);
}

// Reached from the new player scene or straight from the routine when that scene has no content.
// The app scene's enum name doubles as its scene name.
void ItemOpenUI::OnNewPlayerComplete() {
    engine::SceneManager::SetActiveScene(EnumToString(AppScene::sceneType()));
    MainUI::Active(true);
    isNewPlayer = false;
    OnOpen();
}

// Finish comes before OnFinishAction, so itemInfo is already empty when a waiting box starts. An
// opening over the roster scene also loads that scene again.
void ItemOpenUI::Close() {
    Reset();
    SetActive(false);
    ShowMenus(true);
    if (AppScene::sceneType() == SceneType::RosterScene) AppScene::Load(SceneType::RosterScene, true);
    Finish();
    ItemManager::Inst().OnFinishAction();
}

// The record moves to a local first, which keeps it alive through its own Finish. Since itemInfo
// is emptied beforehand, a new record applied during that call isn't wiped afterwards.
void ItemOpenUI::Finish() {
    std::shared_ptr<ItemPackageBoxInfo> record = std::move(itemInfo);
    itemInfo = nullptr;
    if (record) record->Finish();
}

bool ItemOpenUI::goItemOpenShown() const {
    const engine::GameObject* group = goItemOpen.get();
    return group && group->activeSelf();
}

// The strings are the keys under which the authored panel stores its references, so they must keep
// matching that data.
void ItemOpenUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goItemInit", goItemInit);
    v.Ref("goItemOpen", goItemOpen);
    v.Ref("goItemResult", goItemResult);
    v.Ref("rescInit", rescInit);
    v.Ref("goResult", goResult);
    v.Ref("goItemOpenRoot", goItemOpenRoot);
    v.Ref("label_ItemTitle", label_ItemTitle);
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("label_Count", label_Count);
    v.Ref("sprite_Gold", sprite_Gold);
    v.Ref("sprite_Dia", sprite_Dia);
    v.Ref("sprite_CCoin", sprite_CCoin);
    v.Ref("goBoxCount", goBoxCount);
    v.Ref("label_BoxCount", label_BoxCount);
    v.Ref("aniFx", aniFx);
    // Shared by the three lists, whose entries each hold a single reference under the key
    // "object".
    auto item = [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& go) { f.Ref("object", go); };
    v.List("goPlayerKindFx", goPlayerKindFx, item);
    v.List("goPlayerBackFx", goPlayerBackFx, item);
    v.List("goBackBG", goBackBG, item);
}
