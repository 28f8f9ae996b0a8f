#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Authored.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

template <typename E>
struct EnumNames;

namespace Zelt::UI {
class UILabel;
}

enum class TimerTextType { RemainTime = 0, AfterTime = 1, ToTime = 2, Day = 3 };

template <>
struct EnumNames<TimerTextType> {
    static constexpr std::pair<TimerTextType, std::string_view> entries[] = {
        {TimerTextType::RemainTime, "RemainTime"},
        {TimerTextType::AfterTime, "AfterTime"},
        {TimerTextType::ToTime, "ToTime"},
        {TimerTextType::Day, "Day"}};
};

// A panel that writes how long is left (or when something ends) into its first label, against the
// device clock; with isUpdate it rewrites it once a second and calls onFinish once at the first
// tick that finds the end passed. Apply clears onFinish, so callers set it afterwards. The tick
// belongs to the panel: hiding or destroying it stops the tick.
class ContentTimerUI : public UIBase, public engine::Authored {
  public:
    static constexpr std::array<std::string_view, 4> TimerTextTypeNames{"RemainTime", "AfterTime", "ToTime",
                                                                        "Day"};

    // Counts to now + second, to an OLE Automation date, or to the timer's end; strNum wraps the
    // time text (0: none; for Day, the date pattern's id).
    void Apply(int second, int strNum, bool isFlow);
    void Apply(double data, int strNum, bool isFlow);
    void Apply(const ExpireTimer& exTimer, int strNum, bool isFlow);
    void SetTimer(int second);
    void SetTimer(double doubleDate);
    void SetTimer(engine::DateTime time);
    void SetType(TimerTextType type) { timerType = type; }
    void SetActiveUpdate(bool bActive);

    std::string GetString() const;
    std::string GetTimeString() const;
    void Reset();
    void ResetTickRoutine();
    void SetTickRoutine();
    void UpdateTime();
    void Clear() override;

    Zelt::UI::UILabel* label_Timer();
    bool isUpdate() const { return isUpdate_; }
    engine::DateTime endDate() const { return expireTimer.endDate(); }
    TimerTextType type() const { return timerType; }

    std::function<void()> onFinish;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void Show();
    void Finish(int strNum, bool isFlow);

    ExpireTimer expireTimer;
    TimerTextType timerType = TimerTextType::RemainTime;
    int strFormat = 0;
    bool isUpdate_ = false;
    engine::Coroutine tick_;
};
