#pragma once
#include <functional>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "screens/content/EventInfo.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

// One event's banner: picture, title, text, and the countdown to its start or end, or its state
// (complete, ended). Touching it joins the event or opens its box; an upcoming or ended event not
// joined shows a notice instead.
class EventBannerItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const EventInfo& info, const EventTBLRows::EventData& data);
    void SetBG(const std::string& imgName);
    void SetInfoUI(int titleTID, int descTID);
    void SetStateUI(bool complete);
    void SetTImer();
    void RefreshJoin(bool join) { isJoin = join; }
    void RefreshComplete(const EventInfo& info);
    void OnClickBanner();

    std::function<void(int)> onClickJoin, onClickOpenBoxUI;
    std::function<void()> onRefresh;
    engine::Handle<engine::RawImage> sprite_Banner;
    engine::Handle<engine::Image> atals_State;
    engine::Handle<engine::Text> label_Title, label_Desc, label_Timer, label_State;
    engine::Handle<engine::GameObject> go_Timer, stateGroup;
    int eventUID = 0, eventTID = 0;
    bool isJoin = false, isComplete = false;
    EventInfo::State state = EventInfo::State::Prev;
    ExpireTimer timer;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;
};
