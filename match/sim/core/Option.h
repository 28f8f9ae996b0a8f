#pragma once
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The simulation's test switches, each forcing or forbidding one fielding behaviour. They are read
// from the built-in text "Mechanism_Option_Flag/Option_Flag" (one flag name per line, an empty line
// ends the list), and only in a development build, outside net play, when the resource's folder
// exists; otherwise every flag reads false.
class Option {
  public:
    enum class Flag {
        None = 0,
        Always_Dynamic_Catch = 1,
        Always_Tough_Catch = 2,
        Always_Safe_Catch = 3,
        Always_Line_Drive_Catch = 4,
        Disable_Dynamic_Catch = 5,
        Disable_Tough_Catch = 6,
        Disable_Safe_Catch = 7,
        Disable_Line_Drive_Catch = 8,
        Disable_Running_Throw = 9,
        Disable_Toss = 10,
        Disable_Rounding = 11,
        Disable_HitRewind = 12,
    };

    static constexpr std::string_view kFolder = "Mechanism_Option_Flag";
    static constexpr std::string_view kResource = "Mechanism_Option_Flag/Option_Flag";

    // Clears the flags, then loads them unless this is a release build or a net-play match: a
    // forced catch or throw on one client would split the two clients' plays.
    void Initialize(bool netPlay);
    void LoadData();
    // Whether the folder of the option resource exists under the built-in content.
    bool FindFolder() const;
    bool OpenFile(std::string_view path);
    // One line; false at the end, without an open file, or on an empty line.
    bool ReadLine(std::string& outText);
    bool CloseFile();
    void AddFlag(Flag flag, bool value);
    // The stored value; false when absent.
    bool GetFlag(Flag flag) const;

    std::map<Flag, bool> dic_CatchFlag;

  private:
    std::unique_ptr<std::istringstream> sr;
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::Option::Flag> {
    using T = Zelt::Mechanism::Option::Flag;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::Always_Dynamic_Catch, "Always_Dynamic_Catch"},
        {T::Always_Tough_Catch, "Always_Tough_Catch"},
        {T::Always_Safe_Catch, "Always_Safe_Catch"},
        {T::Always_Line_Drive_Catch, "Always_Line_Drive_Catch"},
        {T::Disable_Dynamic_Catch, "Disable_Dynamic_Catch"},
        {T::Disable_Tough_Catch, "Disable_Tough_Catch"},
        {T::Disable_Safe_Catch, "Disable_Safe_Catch"},
        {T::Disable_Line_Drive_Catch, "Disable_Line_Drive_Catch"},
        {T::Disable_Running_Throw, "Disable_Running_Throw"},
        {T::Disable_Toss, "Disable_Toss"},
        {T::Disable_Rounding, "Disable_Rounding"},
        {T::Disable_HitRewind, "Disable_HitRewind"},
    };
};
