/*
 * Turns table rows, card data and account state into texts, icons, checks and sort orders.
 * GetString falls back to the id's digits, and the formatting templates in the header pass their
 * collected arguments to Format or FormatText, which catch format errors. Name checks decode UTF-8
 * first and then judge one character at a time. Card orders answer -1, 0 or 1; those built on
 * LargerFirstThenTID settle ties by playerTID. The money and item checks read the UserInfo and
 * InvenManager instances and change neither.
 */
#include "model/Utility.h"

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "engine/TimeSpan.h"
#include "engine/ui/TextGenerator.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "model/InvenManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "tables/AppString.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "tables/PlayerPitchStat.h"
#include "tables/StadiumTBL.h"

namespace Manage {

namespace {

// The getter and the setter of the guide number share this key; after a change to it, numbers
// stored earlier are no longer found and read as 0.
constexpr const char* kGuideKey = "CreateGuideNo";

bool IsAsciiLetterOrDigit(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

bool IsHangulSyllable(char32_t ch) { return ch >= 0xAC00 && ch <= 0xD7A3; }

// -1 when the left value sorts first by "larger first", 1 when the right one does, else 0.
int LargerFirst(long long l, long long r) { return l > r ? -1 : l < r ? 1 : 0; }

int TieBreak(const PlayerBase& l, const PlayerBase& r) { return LargerFirst(l.playerTID(), r.playerTID()); }

// The result is three-way, so a sort that expects a bool predicate, such as std::sort, must test
// it for less than 0: passed on directly, 1 would count as true as well. The result is 0 only when
// both the values and the playerTIDs are equal.
int LargerFirstThenTID(long long l, long long r, const PlayerBase& lb, const PlayerBase& rb) {
    int order = LargerFirst(l, r);
    return order != 0 ? order : TieBreak(lb, rb);
}

int CompareStat(const PlayerBase& l, const PlayerBase& r, PlayerStat stat) {
    return LargerFirstThenTID(l.GetStat(stat), r.GetStat(stat), l, r);
}

// A card without playerData counts as position 0 instead of being dereferenced, so it can still be
// sorted.
int DefinitionPosition(const PlayerBase& card) {
    return card.playerData ? static_cast<int>(card.playerData->positionType) : 0;
}

int PitchSum(const PlayerBase& card) {
    int sum = 0;
    for (PitchStatType type :
         {PitchStatType::Control, PitchStatType::BallPower, PitchStatType::Velocity, PitchStatType::Movement})
        sum += card.GetPitchStat(card.playerTID(), type);
    return sum;
}

// Null slots add nothing to the sum but still count in the divisor: 70, 75 and an empty slot give
// 145 / 3 = 48. The division is done on integers, so the fraction is gone before RoundToInt sees
// the value.
template <typename Stat>
int Average(const std::vector<std::shared_ptr<PlayerBase>>& lineups, Stat statType) {
    long long sum = 0;
    for (const auto& card : lineups)
        if (card) sum += card->GetStat(statType);
    // Also covers the empty list, whose size would otherwise be a zero divisor.
    if (sum <= 0) return 0;
    return Utility::RoundToInt(static_cast<double>(sum / static_cast<long long>(lineups.size())));
}

}  // namespace

// --- Texts and numbers ---

std::string Utility::GetString(int stringID) {
    return GetString(stringID, static_cast<int>(GameSetting::Language()));
}

// The digits make a missing text visible on screen: id 900811 without a text shows as "900811".
std::string Utility::GetString(int stringID, int country) {
    std::string text = AppString::GetString(stringID, country);
    return text.empty() ? std::to_string(stringID) : text;
}

std::string Utility::Format(int stringID, const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    std::string text = GetString(stringID);
    // fmt throws for malformed braces and for a placeholder without an argument, such as "{1}"
    // when one value was passed. Catching it here keeps a bad table text from ending the caller's
    // work.
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        engine::Log::Error("[ManageUtility] string({0}) is not a format: {1}", stringID, error.what());
        return text;
    }
}

std::string Utility::FormatText(const std::string& text,
                                const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        engine::Log::Error("[ManageUtility] \"{0}\" is not a format: {1}", text, error.what());
        return text;
    }
}

std::string Utility::GetNumberString(long long number) {
    // The sign is removed in unsigned arithmetic because negating the smallest long long would
    // overflow; there the wrap-around gives the right magnitude, 2^63.
    auto magnitude = static_cast<unsigned long long>(number);
    if (number < 0) magnitude = 0ULL - magnitude;
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three. For
        // 1200000, seven digits, that is before index 1 and index 4; the test on i prevents a
        // leading comma in 120000.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return number < 0 ? "-" + grouped : grouped;
}

int Utility::RoundToInt(double d) { return engine::Mathf::RoundAwayFromZero(d); }

// The two zeros are literal text, not padding: 0 gives "ICON_G_001" and 9 gives "ICON_G_0010".
std::string Utility::FindMoneyIconString(int moneyType) { return fmt::format("ICON_G_00{0}", moneyType + 1); }

// --- Names of game things ---

bool Utility::IsPitcherPosition(PlayerPosition pos) { return PlayerDefinePositionTBL::IsPitcher(pos); }

bool Utility::IsFormationIgnorePosition(PlayerPosition position) {
    return position == PlayerPosition::ePP_P || position == PlayerPosition::ePP_SubP ||
           position == PlayerPosition::Max;
}

std::optional<std::string> Utility::GetPositionName(PlayerPosition pos) {
    const PlayerDefinePositionData* row = PlayerDefinePositionTBL::Inst().dicData.Find(static_cast<int>(pos));
    if (!row) return std::nullopt;
    return GetString(row->stringTID);
}

std::optional<std::string> Utility::GetPositionNameENG(PlayerPosition pos) {
    const PlayerDefinePositionData* row = PlayerDefinePositionTBL::Inst().dicData.Find(static_cast<int>(pos));
    if (!row) return std::nullopt;
    // Max takes its text from stringTID, the field GetPositionName uses, so both methods return
    // the same name for it.
    return GetString(pos == PlayerPosition::Max ? row->stringTID : row->commonStrTID);
}

std::string Utility::GetLineupPositionPitcherName(int slotIndex) {
    // The ids run on from 900042 for slots 0 to 9, so slot 3 reads 900045. Slot 10 breaks the run
    // with the id just before it and needs its own case.
    if (slotIndex >= 0 && slotIndex <= 9) return GetString(900042 + slotIndex);
    if (slotIndex == 10) return GetString(900041);
    return "--";
}

std::string Utility::GetAllStarPositionPitcherName(int slotIndex) {
    if (slotIndex >= 0 && slotIndex <= 10) return GetString(911820 + slotIndex);
    return "--";
}

std::string Utility::GetPitchTypeString(int pitchId) {
    const PlayerDefinePitch* row = pitchId > 0 ? PlayerDefinePitchTBL::Inst().dicData.Find(pitchId) : nullptr;
    return row ? GetString(row->stringTID) : std::string();
}

std::string Utility::GetPitchTypeEngString(int pitchId) {
    const PlayerDefinePitch* row = pitchId > 0 ? PlayerDefinePitchTBL::Inst().dicData.Find(pitchId) : nullptr;
    return row ? GetString(row->commonStrTID) : std::string();
}

const StadiumData* Utility::GetStadiumData(int stadiumTID) {
    return StadiumTBL::Inst().dicData.Find(stadiumTID);
}

std::string Utility::GetStadiumName(int stadiumTID) {
    const StadiumData* row = GetStadiumData(stadiumTID);
    // Reads AppString directly, without GetString's fallback to digits, so a stadium text that is
    // empty stays empty.
    return row ? AppString::GetString(row->nameStringTID) : std::string();
}

const ItemData* Utility::GetItemData(int itemID) { return itemID > 0 ? ItemTBL::GetData(itemID) : nullptr; }

std::string Utility::GetUserConnectState(int state, int sec) {
    // A non-zero state decides the text alone; sec matters only for state 0.
    if (state == 2) return GetString(900811);
    if (state != 0) return GetString(900810);
    engine::TimeSpan elapsed = engine::TimeSpan::FromSeconds(sec);
    long long total = sec;
    // The limits are 30 days, one day, one hour and one minute in seconds, tested from the largest
    // down so that the first match is the coarsest unit. 7200 passes the first two tests and is
    // shown in hours; exactly 60, or a negative value, falls through to 900812.
    if (total > 2'592'000) return GetString(900816);
    if (total > 86'400) return GetStringFormat(900815, elapsed.days());
    if (total > 3'600) return GetStringFormat(900814, elapsed.hours());
    if (total > 60) return GetStringFormat(900813, elapsed.minutes());
    return GetString(900812);
}

// The first part above zero picks the pair, and the next smaller unit is shown even when it is 0:
// 1 day, 0 hours and 5 minutes gives days and hours, and the minutes are dropped. Below one minute
// the seconds stand alone, 0 included.
std::string Utility::TwoParts(int days, int hours, int minutes, int seconds) {
    auto join = [](int firstID, int first, int secondID, int second) {
        return fmt::format("{0} {1}", GetStringFormat(firstID, first), GetStringFormat(secondID, second));
    };
    if (days > 0) return join(900966, days, 900964, hours);
    if (hours > 0) return join(900964, hours, 900965, minutes);
    if (minutes > 0) return join(900965, minutes, 900967, seconds);
    if (seconds >= 0) return GetStringFormat(900967, seconds);
    return {};
}

std::string Utility::ToTime(const ExpireTimer& timer) {
    engine::TimeSpan left = timer.remainTime();
    return TwoParts(left.days(), left.hours(), left.minutes(), left.seconds());
}

// 3725 seconds split into 1 hour, 2 minutes and 5 seconds, so the text shows the hours and
// minutes.
std::string Utility::ToPastTime(int second) {
    engine::TimeSpan span = engine::TimeSpan::FromSeconds(second);
    return TwoParts(span.days(), span.hours(), span.minutes(), span.seconds());
}

// --- Icons ---

std::shared_ptr<const engine::Sprite> Utility::GetSkillIcon(std::string_view iconName) {
    return engine::Sprite::FromTexture(GetSkillTextureIcon(iconName));
}

std::shared_ptr<const engine::Texture> Utility::GetSkillTextureIcon(std::string_view iconName) {
    // Without this test an empty name would ask for the bare folder path "Texture/Skill/".
    if (iconName.empty()) return nullptr;
    return engine::Texture::Load(fmt::format("Texture/Skill/{0}", iconName));
}

std::shared_ptr<const engine::Texture> Utility::GetAccountEmblemTexture(std::string_view name) {
    return engine::Texture::Load(fmt::format("Texture/Emblem/{0}", name));
}

// The member's name doubles as the asset name, so Common loads "SpriteAtlas/Common"; renaming an
// entry in EnumNames changes which asset is requested.
std::shared_ptr<const engine::SpriteAtlas> Utility::GetSpriteAtlas(SpriteAtlasType type) {
    return GetSpriteAtlas(EnumToName(type));
}

std::shared_ptr<const engine::SpriteAtlas> Utility::GetSpriteAtlas(std::string_view type) {
    return engine::SpriteAtlas::Load(fmt::format("SpriteAtlas/{0}", type));
}

// --- Team name checks ---

int Utility::OnCheckName(std::string_view szName) {
    // Lengths are taken from the decoded characters, since one Hangul syllable fills three bytes
    // in UTF-8.
    std::u32string chars = engine::TextGenerator::DecodeUtf8(szName);
    if (chars.empty()) return 1;
    if (chars.size() == 1) return 2;
    // The first failed rule decides the code, so the order matters. The two tests overlap to leave
    // only syllables: this one rejects single jamo, which IsKorean would accept, and IsKorean
    // rejects ASCII letters and digits, which this one lets through. Two jamo give 3, "ab" gives
    // 4.
    if (IsCheckSpecialText(szName)) return 3;
    if (!IsKorean(szName)) return 4;
    return chars.size() < 8 ? 0 : 5;
}

bool Utility::IsCheckSpecialText(std::string_view _idName) {
    for (char32_t ch : engine::TextGenerator::DecodeUtf8(_idName))
        if (!IsAsciiLetterOrDigit(ch) && !IsHangulSyllable(ch)) return true;
    return false;
}

bool Utility::IsKorean(std::string_view _teamName) {
    for (char32_t ch : engine::TextGenerator::DecodeUtf8(_teamName))
        if (!IsKoreanChar(ch)) return false;
    return true;
}

// The second range adds the compatibility jamo, the single letters that IsCheckSpecialText treats
// as special characters.
bool Utility::IsKoreanChar(char32_t ch) { return IsHangulSyllable(ch) || (ch >= 0x3131 && ch <= 0x318E); }

int Utility::GetTextLength(std::string_view _text) {
    int length = 0;
    // "AB" followed by one syllable weighs 1 + 1 + 2 = 4. Spaces and punctuation weigh 0, so a
    // text made only of them has length 0.
    for (char32_t ch : engine::TextGenerator::DecodeUtf8(_text))
        length += IsAsciiLetterOrDigit(ch) ? 1 : IsKoreanChar(ch) ? 2 : 0;
    return length;
}

int Utility::IsCheckTextLength(std::string_view _text, int min, int max) {
    int length = GetTextLength(_text);
    // Both bounds are allowed lengths: with 4 and 12, weights of 4 and 12 both give 0.
    return length < min ? -1 : length > max ? 1 : 0;
}

bool Utility::IsNumberString(std::string_view _text) {
    return _text.find_first_of("0123456789") != std::string_view::npos;
}

// --- Cards, money and items ---

int Utility::GetAVGOverall(const std::vector<std::shared_ptr<PlayerBase>>& lineups, PlayerStat statType) {
    return Average(lineups, statType);
}

int Utility::GetAVGOverall(const std::vector<std::shared_ptr<PlayerBase>>& lineups,
                           PlayerDetailStat statType) {
    return Average(lineups, statType);
}

bool Utility::IsLevelup(const PlayerBase* pBase, bool isForce) {
    // Tested first because GetMaxLevel is read through playerData below.
    if (!pBase || !pBase->playerData) return false;
    const PlayerLevelData* row = pBase->levelData();
    if (!row || pBase->level >= pBase->playerData->GetMaxLevel()) return false;
    if (pBase->totalToken < row->upgrade_need_count) return false;
    // Forcing skips only the price: the level limit and the token count have already been checked
    // by this point.
    if (isForce) return true;
    if (UserInfo::Inst().GetMoney(static_cast<MoneyType>(row->upgrade_money_ID)) < row->upgrade_money_count)
        return false;
    return GetItemCount(pBase);
}

// Despite its name it answers yes or no. The id and count lists of the row are read in parallel,
// so the counts must be at least as long as the ids.
bool Utility::GetItemCount(const PlayerBase* pBase) {
    const PlayerLevelData* row = pBase ? pBase->levelData() : nullptr;
    if (!row) return false;
    for (std::size_t i = 0; i < row->upgrade_item_ID.size(); ++i) {
        // An entry that asks for nothing is skipped before the lookup, so its id need not exist in
        // the inventory. A row with only such entries gives true.
        if (row->upgrade_item_count[i] <= 0) continue;
        const ItemUnit* item = InvenManager::Inst().FindItem(row->upgrade_item_ID[i]);
        if (!item || item->itemCount < row->upgrade_item_count[i]) return false;
    }
    return true;
}

bool Utility::CheckUserMoney(MoneyType type, int value) {
    if (type == MoneyType::Gold || type == MoneyType::Cash) return UserInfo::Inst().GetMoney(type) >= value;
    // For other kinds the balance is not consulted: a price of 0 passes and any positive price
    // fails.
    return value <= 0;
}

void Utility::SetPlayerBaseCondition(const PlayerBase* pBase, int) {
    if (!pBase) engine::Log::Error("[ManageUtility] PlayerBase is Null ");
}

// --- Card orders ---

int Utility::GetCompareUIDType(const PlayerBase& l, const PlayerBase& r) { return TieBreak(l, r); }

int Utility::GetCompareTIDType(const PlayerBase& l, const PlayerBase& r) { return TieBreak(l, r); }

int Utility::GetCompareUIDType(int l, int r) { return LargerFirst(l, r); }

// Swapping the arguments turns the order round: for 2 and 5 it calls LargerFirst(5, 2), which
// gives -1, so slot 2 comes first.
int Utility::GetCompareBySlotType(int l, int r) { return LargerFirst(r, l); }

int Utility::GetCompareBySlotType(const PlayerBase& l, const PlayerBase& r) {
    return GetCompareBySlotType(l.slotIndex(), r.slotIndex());
}

int Utility::GetCompareByBatterType(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(DefinitionPosition(l), DefinitionPosition(r), l, r);
}

// The reverse of the batter order by position, smaller first, while ties still go to the larger
// playerTID. A card without playerData counts as 0 here too, which puts it ahead of positive
// positions.
int Utility::GetCompareByPitcherType(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(DefinitionPosition(r), DefinitionPosition(l), l, r);
}

int Utility::GetCompareOpenType(const PlayerBase& l, const PlayerBase& r) {
    // Being open outranks being owned: an open card that is not owned still comes before an owned
    // card that is not open.
    if (l.isOpen() != r.isOpen()) return l.isOpen() ? -1 : 1;
    if (l.isHave != r.isHave) return l.isHave ? -1 : 1;
    return 0;
}

int Utility::GetCompareLevelType(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(l.level, r.level, l, r);
}

int Utility::GetCompareRarityType(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(l.cardKindTID(), r.cardKindTID(), l, r);
}

// Only the kinds are swapped, not the cards, so ties keep the larger playerTID first. The result
// is therefore not the rarity order read backwards.
int Utility::GetCompareDeRarityType(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(r.cardKindTID(), l.cardKindTID(), l, r);
}

int Utility::GetCompareStatPower(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::B_Power);
}

int Utility::GetCompareStatSense(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::R_Sense);
}

int Utility::GetCompareStatBattingEye(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::B_BattingEye);
}

int Utility::GetCompareStatCatcher(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::B_Catcher);
}

int Utility::GetCompareStatContact(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::B_Contact);
}

int Utility::GetCompareStatThrow(const PlayerBase& l, const PlayerBase& r) {
    return CompareStat(l, r, PlayerStat::D_Throw);
}

int Utility::GetCompareStatContactPower(const PlayerBase& l, const PlayerBase& r) {
    // The two stats weigh the same: 60 and 80 tie with 70 and 70, and playerTID decides.
    auto sum = [](const PlayerBase& card) {
        return card.GetStat(PlayerStat::B_Contact) + card.GetStat(PlayerStat::B_Power);
    };
    return LargerFirstThenTID(sum(l), sum(r), l, r);
}

int Utility::GetCompareStatPitcher(const PlayerBase& l, const PlayerBase& r) {
    return LargerFirstThenTID(PitchSum(l), PitchSum(r), l, r);
}

// --- Stored ---

int Utility::guideNumber() { return engine::SettingsStore::GetInt(kGuideKey, 0); }

void Utility::SetGuideNumber(int value) { engine::SettingsStore::SetInt(kGuideKey, value); }

}  // namespace Manage
