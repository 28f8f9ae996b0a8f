#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

enum class BreakType {
    Break_None = 0,
    Break_NetworkConnectError = 1,
    Break_LoginOverlap = 2,
    Break_NetworkDelay = 3,
    Break_Maintaince = 4,
    Break_VersionUpdate = 5,
    Break_BlockUser = 6,
    Break_AppError = 7,
};

template <>
struct EnumNames<BreakType> {
    using B = BreakType;
    static constexpr std::pair<B, std::string_view> entries[] = {
        {B::Break_None, "Break_None"},
        {B::Break_NetworkConnectError, "Break_NetworkConnectError"},
        {B::Break_LoginOverlap, "Break_LoginOverlap"},
        {B::Break_NetworkDelay, "Break_NetworkDelay"},
        {B::Break_Maintaince, "Break_Maintaince"},
        {B::Break_VersionUpdate, "Break_VersionUpdate"},
        {B::Break_BlockUser, "Break_BlockUser"},
        {B::Break_AppError, "Break_AppError"},
    };
};

// Routes the app to the break scene with a reason; the break scene reads bt to choose what it
// shows.
class AppBreak {
  public:
    static BreakType bt() { return bt_; }
    static void SetBt(BreakType b) { bt_ = b; }
    // Sets the reason and loads the break scene at once.
    static void UpdateBreakType(BreakType b);

  private:
    static inline BreakType bt_ = BreakType::Break_None;
};
