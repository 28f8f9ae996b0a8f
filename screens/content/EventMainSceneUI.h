#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class EventBannerItemUI;
class EventInfo;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The event scene's main panel: a banner per announced event under the running, upcoming or
// ended group, each group's heading shown once it holds a banner, or the no-event group.
class EventMainSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;

    void Apply(const std::vector<std::unique_ptr<EventInfo>>& lstEvent);
    // A banner per record with a table row and a banner template, in list order.
    void ApplyEvent(const std::vector<std::unique_ptr<EventInfo>>& lstEvent);
    // Destroys every banner; the headings keep their visibility.
    void Reset();
    void RefreshComplete(const std::vector<std::unique_ptr<EventInfo>>& lstEvent);
    void RefreshJoin(int eventUID);
    void SetGroupActive(bool isEvent);
    // Ended banners with isEnd, else upcoming and running ones.
    int GetStateCount(bool isEnd) const;
    void SetStateActive();
    // A banner's countdown ran out: every banner goes and the list is asked for again.
    void Refresh();
    void OnClickJoin(int eventUID);
    void OnClickOpenBoxUI(int eventUID);

    std::function<void(int)> onClickJoin, onClickOpenBoxUI;
    std::function<void()> onRefresh;
    engine::Handle<engine::GameObject> noneEventGroup, eventGroup, go_CurrBanner, go_WaitBanner, go_EndBanner,
        go_Content;
    std::vector<engine::Handle<engine::GameObject>> go_Head;  // by EventInfo::State
    engine::Handle<engine::Text> label_NoneEvent, label_CurrEvent, label_WaitEvent, label_EndEvent;
    std::vector<engine::Handle<EventBannerItemUI>> lstItem;

    void Fields(engine::FieldVisitor& v) override;
};
