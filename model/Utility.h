#pragma once
#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename E>
struct EnumNames;

class ExpireTimer;
class PlayerBase;
enum class MoneyType;
enum class PlayerDetailStat;
enum class PlayerPosition;
enum class PlayerStat;
struct ItemData;
struct StadiumData;
namespace engine {
class SpriteAtlas;
class Texture;
struct Sprite;
}  // namespace engine

namespace Manage {

// The lobby's atlases, by the asset name of each member under "SpriteAtlas".
enum class SpriteAtlasType {
    AccountIcon = 0,
    Common = 1,
    Event = 2,
    InGameCommon = 3,
    InGameControl = 4,
    InGameTexImage = 5,
    InGameUI = 6,
    League = 7,
    LevelUp = 8,
    LineUps = 9,
    Main = 10,
    Platform = 11,
    TeamCreate = 12,
    PlayerCard = 13,
    Roster = 14,
    Shop = 15,
    Nation = 16,
    Tutorial = 17,
    SeasonalEvent = 18,
    SlotEvent = 19,
    WaitingUI = 20,
    NewCommon = 21,
};

template <typename T>
using Filtering = std::function<bool(const T&)>;

// The lobby's shared helpers: texts, times, names, icons, card checks and the card orders the
// lineup, roster and card screens sort by. Stateless but for the stored guide number.
class Utility {
  public:
    // --- Texts and numbers ---

    // The text in the player's chosen language.
    static std::string GetString(int stringID);
    // AppString's text in the language number; the id's digits when that text is empty.
    static std::string GetString(int stringID, int country);
    // GetString(stringID) with "{0}", "{1}" ... filled from args. A text that is not a valid
    // format is logged and shown as it stands.
    template <typename... Args>
    static std::string GetStringFormat(int stringID, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return Format(stringID, store);
    }
    // The text with "{0}", "{1}" ... filled from args; a text that is not a valid format is logged
    // and given back as it stands.
    template <typename... Args>
    static std::string GetTextFormat(const std::string& text, const Args&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatText(text, store);
    }
    // Grouped by thousands with ',' and no fraction: 1200000 gives "1,200,000".
    static std::string GetNumberString(long long number);
    // Halves away from zero: 2.5 gives 3, -2.5 gives -3.
    static int RoundToInt(double d);
    // "ICON_G_00{moneyType + 1}".
    static std::string FindMoneyIconString(int moneyType);
    // The elements the filter holds for, in order; nullopt for no list and when none holds.
    template <typename T>
    static std::optional<std::vector<T>> Filter(const std::vector<T>* lst, const Filtering<T>& filter) {
        if (!lst) return std::nullopt;
        std::vector<T> kept;
        for (const T& element : *lst)
            if (filter(element)) kept.push_back(element);
        if (kept.empty()) return std::nullopt;
        return kept;
    }

    // --- Names of game things (a missing row is not logged) ---

    static bool IsPitcherPosition(PlayerPosition pos);
    // ePP_P, ePP_SubP and Max.
    static bool IsFormationIgnorePosition(PlayerPosition position);
    // The position row's name; nullopt without a row.
    static std::optional<std::string> GetPositionName(PlayerPosition pos);
    // The row's short name (Max: its full name); nullopt without a row.
    static std::optional<std::string> GetPositionNameENG(PlayerPosition pos);
    // Slots 0..9: strings 900042..900051; slot 10: 900041; else "--".
    static std::string GetLineupPositionPitcherName(int slotIndex);
    // Slots 0..10: strings 911820..911830; else "--".
    static std::string GetAllStarPositionPitcherName(int slotIndex);
    // The pitch's name (short name); empty for ids of 0 or less and pitches without a row.
    static std::string GetPitchTypeString(int pitchId);
    static std::string GetPitchTypeEngString(int pitchId);
    static const StadiumData* GetStadiumData(int stadiumTID);
    // In the player's chosen language; empty without a row.
    static std::string GetStadiumName(int stadiumTID);
    // Null for ids of 0 or less, else the item table's row.
    static const ItemData* GetItemData(int itemID);
    // state 2: 900811; other non-zero: 900810; 0: the elapsed time sec as "just now" (900812),
    // minutes (900813), hours (900814), days (900815) or "long ago" (900816), bounds exclusive.
    static std::string GetUserConnectState(int state, int sec);
    // The two largest non-zero parts of the time left ("{days} {hours}", ..., or the seconds
    // alone); empty once the seconds part is negative.
    static std::string ToTime(const ExpireTimer& timer);
    // The same for a duration of that many seconds.
    static std::string ToPastTime(int second);

    // --- Icons (a missing asset gives null) ---

    // Null for an empty name; else that sprite of "Texture/Skill".
    static std::shared_ptr<const engine::Sprite> GetSkillIcon(std::string_view iconName);
    static std::shared_ptr<const engine::Texture> GetSkillTextureIcon(std::string_view iconName);
    static std::shared_ptr<const engine::Texture> GetAccountEmblemTexture(std::string_view name);
    static std::shared_ptr<const engine::SpriteAtlas> GetSpriteAtlas(SpriteAtlasType type);
    static std::shared_ptr<const engine::SpriteAtlas> GetSpriteAtlas(std::string_view type);

    // --- Team name checks (UTF-8 texts, one unit per character) ---

    // 1 empty, 2 one character, 3 a special character, 4 not all Korean, 5 eight characters or
    // more, else 0: a name is 2 to 7 Hangul syllables.
    static int OnCheckName(std::string_view szName);
    // Any character but ASCII letters and digits and the syllables 가..힣.
    static bool IsCheckSpecialText(std::string_view _idName);
    // Every character Korean; true for an empty text.
    static bool IsKorean(std::string_view _teamName);
    // Hangul syllables U+AC00..U+D7A3 and compatibility jamo U+3131..U+318E.
    static bool IsKoreanChar(char32_t ch);
    // ASCII letters and digits weigh 1, Korean characters 2, everything else 0.
    static int GetTextLength(std::string_view _text);
    // -1 below min, 1 above max, else 0.
    static int IsCheckTextLength(std::string_view _text, int min, int max);
    // At least one ASCII digit.
    static bool IsNumberString(std::string_view _text);

    // --- Cards, money and items ---

    // The summed stat over the cards divided by their number, the fraction dropped; 0 for an
    // empty list or a sum of 0 or less.
    static int GetAVGOverall(const std::vector<std::shared_ptr<PlayerBase>>& lineups, PlayerStat statType);
    static int GetAVGOverall(const std::vector<std::shared_ptr<PlayerBase>>& lineups,
                             PlayerDetailStat statType);
    // Below the top level with the tokens the level asks; then, unless forced, the money and
    // items of the level row too.
    static bool IsLevelup(const PlayerBase* pBase, bool isForce);
    // Whether the inventory holds every item the card's level row asks for; false for no card.
    static bool GetItemCount(const PlayerBase* pBase);
    // Gold and Cash: the account holds at least value; other money: value is 0 or less.
    static bool CheckUserMoney(MoneyType type, int value);
    // Changes nothing; logs "[ManageUtility] PlayerBase is Null " for no card.
    static void SetPlayerBaseCondition(const PlayerBase* pBase, int conditionTID);

    // --- Card orders: -1 the left one first, 1 the right one, 0 equal. Ties go to the larger
    // playerTID unless said otherwise. ---

    static int GetCompareUIDType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareTIDType(const PlayerBase& l, const PlayerBase& r);
    // Larger first.
    static int GetCompareUIDType(int l, int r);
    // Smaller first.
    static int GetCompareBySlotType(int l, int r);
    // Smaller slotIndex first; no tie-break.
    static int GetCompareBySlotType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareByBatterType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareByPitcherType(const PlayerBase& l, const PlayerBase& r);
    // Open cards first, then owned cards; no tie-break.
    static int GetCompareOpenType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareLevelType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareRarityType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareDeRarityType(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatPower(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatSense(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatBattingEye(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatCatcher(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatContact(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatThrow(const PlayerBase& l, const PlayerBase& r);
    static int GetCompareStatContactPower(const PlayerBase& l, const PlayerBase& r);
    // The four pitch stats summed, each read for the pitch id equal to the card's playerTID.
    static int GetCompareStatPitcher(const PlayerBase& l, const PlayerBase& r);

    // --- Stored ---

    // The stored "CreateGuideNo"; 0 when absent.
    static int guideNumber();
    static void SetGuideNumber(int value);

  private:
    static std::string Format(int stringID, const fmt::dynamic_format_arg_store<fmt::format_context>& args);
    static std::string FormatText(const std::string& text,
                                  const fmt::dynamic_format_arg_store<fmt::format_context>& args);
    static std::string TwoParts(int days, int hours, int minutes, int seconds);
};

}  // namespace Manage

template <>
struct EnumNames<Manage::SpriteAtlasType> {
    static constexpr std::pair<Manage::SpriteAtlasType, std::string_view> entries[] = {
        {Manage::SpriteAtlasType::AccountIcon, "AccountIcon"},
        {Manage::SpriteAtlasType::Common, "Common"},
        {Manage::SpriteAtlasType::Event, "Event"},
        {Manage::SpriteAtlasType::InGameCommon, "InGameCommon"},
        {Manage::SpriteAtlasType::InGameControl, "InGameControl"},
        {Manage::SpriteAtlasType::InGameTexImage, "InGameTexImage"},
        {Manage::SpriteAtlasType::InGameUI, "InGameUI"},
        {Manage::SpriteAtlasType::League, "League"},
        {Manage::SpriteAtlasType::LevelUp, "LevelUp"},
        {Manage::SpriteAtlasType::LineUps, "LineUps"},
        {Manage::SpriteAtlasType::Main, "Main"},
        {Manage::SpriteAtlasType::Platform, "Platform"},
        {Manage::SpriteAtlasType::TeamCreate, "TeamCreate"},
        {Manage::SpriteAtlasType::PlayerCard, "PlayerCard"},
        {Manage::SpriteAtlasType::Roster, "Roster"},
        {Manage::SpriteAtlasType::Shop, "Shop"},
        {Manage::SpriteAtlasType::Nation, "Nation"},
        {Manage::SpriteAtlasType::Tutorial, "Tutorial"},
        {Manage::SpriteAtlasType::SeasonalEvent, "SeasonalEvent"},
        {Manage::SpriteAtlasType::SlotEvent, "SlotEvent"},
        {Manage::SpriteAtlasType::WaitingUI, "WaitingUI"},
        {Manage::SpriteAtlasType::NewCommon, "NewCommon"},
    };
};
