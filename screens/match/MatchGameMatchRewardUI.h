#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "foundation/IState.h"
#include "model/ItemUnit.h"
#include "screens/match/MatchUserInfoUI.h"
#include "ui/UIBase.h"

class GameObjectPool;
class LeagueMatchResultInfo;

// The match reward screen, and the family of the four reward screens after the result view: the
// local user's team panel above a reward box with a title, a description, a row of item icons and
// a line on the gold limit. The other three screens change what the hooks below answer.
class MatchGameMatchRewardUI : public UIBase, public IState, public engine::Authored {
  public:
    static constexpr int kGoldItemID = 40000001;
    static constexpr int kPoolSize = 5;

    struct RewardInfoUI {
        engine::Handle<engine::GameObject> root, layoutGroup;
        engine::Handle<engine::Text> label_RewardTitle, label_RewardDesc, label_LimitGold;
        engine::Handle<GameObjectPool> goPool;
        ExpireTimer expireTimer;
        bool isLimit = false;
        std::vector<ItemUnit> lstItems;

        void Init();
        // Every icon back to the pool, then one icon per listed item whose count is above 0.
        void SetRewardIcon(const std::vector<ItemUnit>& list);
        // The limit line: the limit and its maximum once the countdown has expired, else the time
        // left, rewritten by OnUpdate until it expires.
        void SetLimitGold(const LeagueMatchResultInfo& resultInfo);
        void SetLimitGold(const ExpireTimer& timer);
        void OnUpdate();
        void ClearPool();
        // Merges into an item of the same id, else appends.
        void AddReward(const ItemUnit& item);
    };

    void Awake() override;
    void Init() override;
    void Clear() override;

    // Shown and filled when there is a reward to show; otherwise the sequence moves on at once.
    void Enter() override;
    void Execute() override;
    void Exit() override { SetActive(false); }
    void Refresh() { Apply(); }
    void Apply();
    void SetUserInfo(const Net::LeagueMessages::MatchTeam& team, const LeagueMatchResultInfo& resultInfo);
    void SetRewardInfo(const LeagueMatchResultInfo& resultInfo);
    void OnClickNextStep();
    // The local user's team in the match record, which sets fieldType; null when neither is.
    const Net::LeagueMessages::MatchTeam* myTeam();

    void Fields(engine::FieldVisitor& v) override;

    std::function<void()> onNextStep;
    MatchUserInfoUI uiUserInfo;
    RewardInfoUI uiRewardInfo;
    FieldType fieldType = FieldType::Away;

  protected:
    virtual bool HasReward(const LeagueMatchResultInfo& resultInfo) const;
    virtual std::vector<ItemUnit> Rewards(const LeagueMatchResultInfo& resultInfo);
    // The fixed title and description written at Init; 0 for a title chosen by the result.
    virtual int TitleString() const { return 0; }
    virtual int DescString() const { return 0; }
    virtual bool LimitDescOnScreen() const { return true; }
    virtual int LoserColor() const { return 2; }
};
