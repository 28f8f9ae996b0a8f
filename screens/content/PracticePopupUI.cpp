/*
 * Lists the owned cards of one kind, keeps one of them chosen and hands it to a match. Init
 * prepares the selection and the item pool once, and Apply rebuilds the visible list on each
 * opening and each tab click. A click on an item comes back through OnClickItem, which stores the
 * choice in setInfo_ and redraws the marks from it. The go button then either builds teams and
 * loads a practice match, or passes the card to onChange when a match is already on screen.
 */
#include "screens/content/PracticePopupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/ResourceCacheManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/content/PracticeCardItemUI.h"
#include "screens/content/PracticeUITypes.h"
#include "ui/AppScene.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MatchSetup.h"
#include "ui/UIManager.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kShownColor = 101;
constexpr int kOtherColor = 1;

void SetTab(engine::Text* label, engine::Image* image, bool shown) {
    if (label) label->SetColor(ContentsColorTBL::GetColor(shown ? kShownColor : kOtherColor));
    AtlasImage::SetSprite(image, Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                          shown ? "UI_T_TITLE_003" : "UI_T_TITLE_004", false);
}

}  // namespace

// Applies the popup at every opening, so a panel that is reused shows the cards owned now and not
// those of its last use.
PracticePopupUI* PracticePopupUI::Open() {
    PracticeUITypes::Register();
    auto* popup = MainUI::ActiveUI<PracticePopupUI>(eUIRootType::Overlay, UI::PracticePopupUI,
                                                    UIResc("Practice", "PracticePopupUI"), 950, true, false);
    if (popup) popup->Apply();
    return popup;
}

void PracticePopupUI::Awake() {
    RegisterMethod("OnClickPitcher", [this] { OnClickPitcher(); });
    RegisterMethod("OnClickBatter", [this] { OnClickBatter(); });
    RegisterMethod("OnClickInGame", [this] { OnClickInGame(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void PracticePopupUI::Init() {
    UIBase::Init();
    // An existing setInfo_ means the panel is already set up. Going on would make a second pool,
    // and a new PracticeSetInfo would also renew the practice match data.
    if (setInfo_) return;
    setInfo_ = std::make_unique<PracticeSetInfo>();
    goPool = GameObjectPool::MakeComponent(
        gameObject(), UIManager::LoadOBJ(UIResc("Practice", "PracticeCardItemUI")), 5, 5);
    lstItem.clear();
    isPitcherTab = false;
    UIUtil::SetText(label_Desc.get(), 930002);
    UIUtil::SetText(label_Go.get(), 930005);
    UIUtil::SetText(label_Change.get(), 930006);
    UIUtil::SetText(label_Pitcher.get(), 930008);
    UIUtil::SetText(label_Batter.get(), 930007);
}

bool PracticePopupUI::Shuts() {
    OnClose();
    return true;
}

void PracticePopupUI::Apply() {
    if (!setInfo_) return;
    // The former cards leave cardRoot first, or the new ones would be added beside them. The
    // handles in lstItem are dropped with them.
    if (GameObjectPool* pool = goPool.get()) pool->Remove(cardRoot.get());
    lstItem.clear();
    setInfo_->GetListPlayer();
    SetItemList();
    SetSelectBtn();
    const PracticeSetInfo::Cards& shown = isPitcherTab ? setInfo_->lstPitcher : setInfo_->lstBatter;
    // The first card is the best one, as the lists are sorted. An empty tab clears the choice, so
    // a card from the other tab does not stay chosen unseen.
    setInfo_->SetSelectPlayer(shown.empty() ? nullptr : shown.front());
    // Has to follow SetItemList: the marks are set on the items in lstItem, and each item's Apply
    // has hidden its own.
    FindSelectPlayer();
    UIUtil::SetText(label_Src.get(), isPitcherTab ? 930004 : 930003);
}

void PracticePopupUI::SetItemList() {
    GameObjectPool* pool = goPool.get();
    if (!pool || !setInfo_) return;
    for (const std::shared_ptr<PlayerBase>& card :
         isPitcherTab ? setInfo_->lstPitcher : setInfo_->lstBatter) {
        auto* item = pool->AddChild<PracticeCardItemUI>(cardRoot.get());
        if (!item) continue;
        item->Init();
        item->Apply(card);
        // The handler is assigned anew at each fill, so an item that the pool hands out again
        // reports to this popup.
        item->onClickItem = [this](const std::shared_ptr<PlayerBase>& pBase) { OnClickItem(pBase); };
        lstItem.push_back(item);
    }
}

void PracticePopupUI::SetSelectBtn() {
    SetTab(label_Pitcher.get(), img_Pitcher.get(), isPitcherTab);
    SetTab(label_Batter.get(), img_Batter.get(), !isPitcherTab);
}

// Sets the mark on or off for each item, so the former choice loses its mark in the same pass.
// Cards are matched by player id, not by pointer. With nothing chosen the marks stay as they are.
void PracticePopupUI::FindSelectPlayer() {
    const PlayerBase* chosen = setInfo_ ? setInfo_->selectPlayer.get() : nullptr;
    if (!chosen) return;
    for (const engine::Handle<PracticeCardItemUI>& handle : lstItem)
        if (PracticeCardItemUI* item = handle.get())
            item->SetActiveSelectGroup(item->playerBase &&
                                       item->playerBase->playerTID() == chosen->playerTID());
}

void PracticePopupUI::OnClickItem(const std::shared_ptr<PlayerBase>& pBase) {
    if (!setInfo_) return;
    setInfo_->SetSelectPlayer(pBase);
    FindSelectPlayer();
}

void PracticePopupUI::OnClickPitcher() {
    isPitcherTab = true;
    Apply();
}

void PracticePopupUI::OnClickBatter() {
    isPitcherTab = false;
    Apply();
}

void PracticePopupUI::OnClickInGame() {
    MainBottomUI::Active(false);
    MainTopUI::Active(false);
    // Outside the match scene the teams are written into the practice data before LoadMatch is
    // called. Inside it the running match keeps its teams, and just the chosen card is passed on.
    if (AppScene::sceneType() != SceneType::GamePlayScene) {
        if (setInfo_) setInfo_->SettingInGameInfo();
        MatchSetup::LoadMatch(MatchSetup::OfMode(GameMode::Practice), true);
    } else if (onChange && setInfo_ && setInfo_->selectPlayer) {
        // The character is loaded before onChange, because the handler puts the player into the
        // match at once.
        if (const GameManager* gm = gameMgr; gm && gm->resourceCacheMgr)
            gm->resourceCacheMgr->Load_Character(*setInfo_->selectPlayer);
        onChange(setInfo_->selectPlayer);
    }
    OnClose();
}

// Runs for a plain close as well as after the go button. A plain close does not call onChange, so
// over a match the pause menu stays open and the match stays paused.
void PracticePopupUI::OnClose() {
    if (onClose) onClose();
    SetActive(false);
}

void PracticePopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_Src", label_Src);
    v.Ref("label_Go", label_Go);
    v.Ref("label_Change", label_Change);
    v.Ref("label_Pitcher", label_Pitcher);
    v.Ref("label_Batter", label_Batter);
    v.Ref("img_Pitcher", img_Pitcher);
    v.Ref("img_Batter", img_Batter);
    v.Ref("cardRoot", cardRoot);
}
