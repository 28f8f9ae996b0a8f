#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Slider;
class Text;
class TweenAnimation;
}  // namespace engine

// One gain of a quest's count, as E_QUEST_PROGRESS reports it.
struct QuestProgress {
    static constexpr std::uint8_t QuestNormal = 1;
    static constexpr std::uint8_t QuestEvent = 2;

    std::uint8_t questType = QuestNormal;
    int questID = 0;
    int questMax = 0;
    int questPrev = 0;
    int questCurrent = 0;
    int questPlus = 0;
};

// The notice of quest progress (overlay slot QuestProgressBoxUI, depth 940): each queued gain in
// turn slides in, fills its gauge from the count before to the count after over a second, holds
// 0.7 s and gives way to the next. A gain that cannot be shown (another kind, no table row or
// no name) is logged and dropped, so the gains behind it still show.
class QuestProgressBoxUI : public UIBase, public engine::Authored {
  public:
    static constexpr float kHoldSeconds = 0.7f;

    static QuestProgressBoxUI* Open(const std::vector<QuestProgress>& list);

    void Apply(const std::vector<QuestProgress>& list);
    // Shows the first queued gain; hides the notice when none is left.
    void Exec();
    // The show animation has ended: the gauge starts filling.
    void OnCompleteDown();
    void OnCompleteGague();
    void Close();
    void Update() override;

    const std::deque<QuestProgress>& queue() const { return list; }
    bool isProgressing = false;
    float fGaugeTime = 1.0f;

    engine::Handle<engine::TweenAnimation> dOTween;
    engine::Handle<engine::Image> sprite_Bar;
    engine::Handle<engine::Slider> slider_Bar;
    engine::Handle<engine::Text> label_Count, label_QuestTitle, label_Title;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void ShowCount(float rate, int count);
    void OnHoldEnd();

    std::deque<QuestProgress> list;
    QuestProgress quest;
    float fTime = 0.0f;
    bool bProgress = false;
};
