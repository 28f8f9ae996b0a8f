/*
 * Holds the options in two arrays indexed by SettingType, one for ints and flags and one for
 * volumes. UpdateSetting does not touch the arrays itself: it writes SettingsStore, and
 * LoadSetting copies the store back into them and applies frame rate and quality. The plain
 * getters therefore read memory alone, while the FindSetting family asks the store. Initialize has
 * to come first, since the defaults it fills in are what LoadSetting saves for missing keys. Hit
 * records share the store but bypass the arrays and the reload.
 */
#include "foundation/GameSetting.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/QualitySettings.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLanguage.h"
#include "foundation/EnumNames.h"

namespace {

using S = SettingType;
using engine::SettingsStore;

// The order in which LoadSetting reads the keys.
constexpr S kBoolKeys[] = {S::PlayOptionAutoTracking,
                           S::PlayOptionCatcherLead,
                           S::RealTimeShadowDrawing,
                           S::NameCard,
                           S::Vibrate,
                           S::PushAll,
                           S::PushGame,
                           S::PushNight,
                           S::PushNotify,
                           S::Play_BGM,
                           S::Play_EFFECT,
                           S::Play_CHEERSONG,
                           S::IsMph,
                           S::IsFirstLogin};
// A key has to be listed here both to be loaded and to be answered by GetSetting_Int; an int key
// left out would keep its default in memory whatever the store holds.
constexpr S kIntKeys[] = {S::FrameRate,      S::Language,     S::TouchSens, S::ShadowType,
                          S::QualitySetting, S::LineupFilter, S::Clipboard};
constexpr S kFloatKeys[] = {S::Volume_BGM, S::Volume_EFFECT, S::Volume_CHEERSONG};

// The keys GetSetting_Bool answers for: IsMph is not among them.
constexpr S kGettableBoolKeys[] = {S::PlayOptionAutoTracking,
                                   S::PlayOptionCatcherLead,
                                   S::RealTimeShadowDrawing,
                                   S::NameCard,
                                   S::Vibrate,
                                   S::Play_BGM,
                                   S::Play_EFFECT,
                                   S::Play_CHEERSONG,
                                   S::PushAll,
                                   S::PushGame,
                                   S::PushNotify,
                                   S::PushNight,
                                   S::IsFirstLogin};

template <std::size_t N>
bool Contains(const S (&keys)[N], S t) {
    for (S key : keys)
        if (key == t) return true;
    return false;
}

// The stored key is the enumerator's name, not its number, so reordering members does not disturb
// saved values, but renaming one leaves the player's value behind under the old name.
std::string_view Key(S t) { return EnumToName(t); }

// Code "A7" and field "hitPosX" give "A7HitBall_hitPosX", so each code has its own set of seven
// keys.
std::string HitKey(std::string_view code, std::string_view field) {
    return fmt::format("{0}HitBall_{1}", code, field);
}

const char* ShadowName(engine::ShadowQuality shadows) {
    switch (shadows) {
        case engine::ShadowQuality::Disable:
            return "Disable";
        case engine::ShadowQuality::HardOnly:
            return "HardOnly";
        case engine::ShadowQuality::All:
            return "All";
    }
    return "?";
}

}  // namespace

void GameSetting::Initialize() {
    // Defaults go in before the load because an absent key is stored with whatever its option
    // holds at that moment; the other way round, a first run would save mostly zeros.
    SetDefaults();
    LoadSetting(false);
}

// A device language outside the Chinese, Japanese and Korean cases falls back to ENG, which in
// SetDefaults also turns IsMph on.
GameSetting::LANGUAGE GameSetting::DeviceLanguage() {
    const auto code = deviceLanguageCode ? static_cast<engine::SystemLanguage>(deviceLanguageCode())
                                         : engine::Application::systemLanguage();
    switch (code) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::ChineseTraditional:
            return LANGUAGE::CHI;
        case engine::SystemLanguage::Japanese:
            return LANGUAGE::JPN;
        case engine::SystemLanguage::Korean:
            return LANGUAGE::KOR;
        default:
            return LANGUAGE::ENG;
    }
}

// Every stored option goes back to its first-use value before the defaults, so a second start in
// one run begins where a fresh run does.
void GameSetting::SetDefaults() {
    numbers_.fill(0);
    volumes_.fill(0.0f);
    numbers_[Index(S::TouchSens)] = 1;
    numbers_[Index(S::Clipboard)] = 1;
    numbers_[Index(S::FrameRate)] = 60;
    LANGUAGE language = DeviceLanguage();
    numbers_[Index(S::Language)] = static_cast<int>(language);
    numbers_[Index(S::ShadowType)] = static_cast<int>(SHADOW::REALTIME);
    numbers_[Index(S::QualitySetting)] = static_cast<int>(QUALITY::HIGH);
    numbers_[Index(S::LineupFilter)] = static_cast<int>(LINEUPFILTER::RARITY);
    for (S on : {S::PushAll, S::PushNotify, S::IsFirstLogin, S::Play_BGM, S::Play_EFFECT, S::Play_CHEERSONG})
        numbers_[Index(on)] = 1;
    numbers_[Index(S::IsMph)] = language == LANGUAGE::ENG ? 1 : 0;
    for (S volume : kFloatKeys) volumes_[Index(volume)] = 1.0f;
}

// An absent key is stored through UpdateSetting, which loads the whole set again before this load
// goes on; the nesting ends once every key is stored.
void GameSetting::LoadSetting(bool bGame) {
    // On an empty store the first absent key triggers a nested load, which stops at the second,
    // and so on: 14 bool, 7 int and 3 float keys make 24 nested loads, the innermost of which
    // finds every key stored. The outer loads then resume and read what the inner ones saved.
    for (S t : kBoolKeys) {
        bool value = false;
        // A false result means the key was just stored with the option's own value, so the slot is
        // already right and the false left in value has to be ignored.
        if (FindSettingBool(t, Flag(t), value)) numbers_[Index(t)] = value ? 1 : 0;
    }
    for (S t : kIntKeys) {
        int value = 0;
        if (FindSettingInt(t, Int(t), value)) numbers_[Index(t)] = value;
    }
    for (S t : kFloatKeys) {
        float value = 0.0f;
        if (FindSettingFloat(t, Float(t), value)) volumes_[Index(t)] = value;
    }
    engine::Application::SetTargetFrameRate(framerate());
    // Nested loads pass false, so applying quality at the end lets this load's own bGame decide
    // the final level.
    ApplyQualitySetting(bGame);
}

void GameSetting::UpdateSetting(SettingType t, int nValue, bool bGame) {
    SettingsStore::SetInt(Key(t), nValue);
    LoadSetting(bGame);
}

void GameSetting::UpdateSetting(SettingType t, bool bActive, bool bGame) {
    UpdateSetting(t, bActive ? 1 : 0, bGame);
}

void GameSetting::UpdateSetting(SettingType t, float fValue, bool bGame) {
    SettingsStore::SetFloat(Key(t), fValue);
    LoadSetting(bGame);
}

void GameSetting::UpdateSetting(SettingType t, std::string_view strValue, bool bGame) {
    SettingsStore::SetString(Key(t), strValue);
    LoadSetting(bGame);
}

// Two updates mean two full reloads, and between them Language is new while IsMph still holds its
// previous value. Both pass false, so the lobby quality level is applied.
void GameSetting::UpdateLanguage(int language) {
    UpdateSetting(S::Language, language, false);
    UpdateSetting(S::IsMph, language == static_cast<int>(LANGUAGE::ENG), false);
}

void GameSetting::LogWrongType(SettingType t) { engine::Log::Error("잘못된 형식으로 참조 : {0}", t); }

int GameSetting::GetSetting_Int(SettingType t) {
    if (Contains(kIntKeys, t)) return Int(t);
    LogWrongType(t);
    return -1;
}

float GameSetting::GetSetting_Float(SettingType t) {
    if (Contains(kFloatKeys, t)) return Float(t);
    LogWrongType(t);
    return -1.0f;
}

bool GameSetting::GetSetting_Bool(SettingType t) {
    if (Contains(kGettableBoolKeys, t)) return Flag(t);
    LogWrongType(t);
    return false;
}

std::string GameSetting::GetSetting_String(SettingType) { return {}; }

bool GameSetting::FindSettingBool(SettingType type, bool& value) {
    int stored = 0;
    bool found = FindSettingInt(type, stored);
    value = stored != 0;
    return found;
}

bool GameSetting::FindSettingBool(SettingType type, bool initValue, bool& value) {
    if (FindSettingBool(type, value)) return true;
    UpdateSetting(type, initValue, false);
    return false;
}

bool GameSetting::FindSettingInt(SettingType type, int& value) {
    // HasKey is asked first so that a stored 0 can be told from an absent key.
    bool found = SettingsStore::HasKey(Key(type));
    value = found ? SettingsStore::GetInt(Key(type)) : 0;
    return found;
}

// With FrameRate absent and initValue 60, the store gets 60, value is 0 and the result is false;
// the next call gives 60 and true.
bool GameSetting::FindSettingInt(SettingType type, int initValue, int& value) {
    if (FindSettingInt(type, value)) return true;
    UpdateSetting(type, initValue, false);
    return false;
}

bool GameSetting::FindSettingFloat(SettingType type, float& value) {
    bool found = SettingsStore::HasKey(Key(type));
    value = found ? SettingsStore::GetFloat(Key(type)) : 0.0f;
    return found;
}

bool GameSetting::FindSettingFloat(SettingType type, float initValue, float& value) {
    if (FindSettingFloat(type, value)) return true;
    UpdateSetting(type, initValue, false);
    return false;
}

bool GameSetting::FindSettingStrong(SettingType type, std::string& value) {
    bool found = SettingsStore::HasKey(Key(type));
    value = found ? SettingsStore::GetString(Key(type)) : std::string();
    return found;
}

bool GameSetting::FindSettingStrong(SettingType type, std::string_view initValue, std::string& value) {
    if (FindSettingStrong(type, value)) return true;
    UpdateSetting(type, initValue, false);
    return false;
}

// MEDIUM (1) becomes level 1 in a match and level 4 outside it. Outside a match a quality other
// than the three named ones leaves the current level as it is, whereas in a match the number is
// passed on as it stands.
void GameSetting::ApplyQualitySetting(bool bGame) {
    if (bGame) {
        engine::QualitySettings::SetQualityLevel(static_cast<int>(quality()), true);
    } else {
        switch (quality()) {
            case QUALITY::HIGH:
                engine::QualitySettings::SetQualityLevel(5, true);
                break;
            case QUALITY::MEDIUM:
                engine::QualitySettings::SetQualityLevel(4, true);
                break;
            case QUALITY::LOW:
                engine::QualitySettings::SetQualityLevel(3, true);
                break;
            default:
                break;
        }
    }
    // The shadow choice follows the level change so that it has the last word over any shadow
    // setting a level brings with it. A ShadowType other than 0 or 1 matches neither line and
    // keeps the current shadows.
    if (shadow() == SHADOW::REALTIME) engine::QualitySettings::SetShadows(engine::ShadowQuality::HardOnly);
    if (shadow() == SHADOW::NONE) engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::Log::Warning("QualitySetting => Level:{0} Shadow:{1}", engine::QualitySettings::GetQualityLevel(),
                         ShadowName(engine::QualitySettings::shadows()));
}

// Writes the store without a reload, because hit keys belong to no option. A second hit for the
// same code overwrites the first, so only the latest is kept.
void GameSetting::UpdateHitBall(std::string_view code, int playerTID, float hitPos_x, float hitPos_y,
                                float hitPos_z, float LHValue, float LRValue, float hitForce) {
    SettingsStore::SetInt(HitKey(code, "cardTID"), playerTID);
    const std::pair<std::string_view, float> floats[] = {{"hitPosX", hitPos_x}, {"hitPosY", hitPos_y},
                                                         {"hitPosZ", hitPos_z}, {"LHValue", LHValue},
                                                         {"LRValue", LRValue},  {"hitForce", hitForce}};
    for (const auto& [field, value] : floats) SettingsStore::SetFloat(HitKey(code, field), value);
}

int GameSetting::FindBatterCardTID(std::string_view code) {
    return SettingsStore::GetInt(HitKey(code, "cardTID"));
}

bool GameSetting::FindHitBall(std::string_view code, engine::Vector3& position, float& LHValue,
                              float& LRValue, float& hitForce) {
    // hitPosX stands for the whole record, since UpdateHitBall writes the fields together; testing
    // it before any assignment is what leaves the caller's outputs unchanged on failure.
    if (!SettingsStore::HasKey(HitKey(code, "hitPosX"))) return false;
    auto get = [&](std::string_view field) { return SettingsStore::GetFloat(HitKey(code, field)); };
    position = engine::Vector3(get("hitPosX"), get("hitPosY"), get("hitPosZ"));
    LHValue = get("LHValue");
    LRValue = get("LRValue");
    hitForce = get("hitForce");
    return true;
}
