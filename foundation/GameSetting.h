#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Vector3.h"
#include "foundation/SettingType.h"

// The player's options, held here for the whole run and mirrored in the stored settings under the
// names of their SettingType members. Options screens write through UpdateSetting, which stores
// the value and reloads the whole set; a load also applies the frame rate and the drawing quality.
class GameSetting {
  public:
    enum class LANGUAGE { KOR = 0, ENG = 1, JPN = 2, CHI = 3, MAX = 4 };
    enum class SHADOW { REALTIME = 0, NONE = 1 };
    // The engine's quality levels 0 to 5, in this order.
    enum class QUALITY { LOW = 0, MEDIUM = 1, HIGH = 2, LOBBY_LOW = 3, LOBBY_MEDIEM = 4, LOBBY_HIGH = 5 };
    enum class GRAPHIC { LOW = 0, MEDIUM = 1, HIGH = 2 };
    enum class LINEUPFILTER { NONE = 0, RARITY = 1, DEREARITY = 2, LEVEL = 3, BATTER = 4, PITCHER = 5 };

    // The platform's language code (an engine::SystemLanguage); the app sets it. Unset, the
    // engine's system language stands in.
    static inline int (*deviceLanguageCode)() = nullptr;

    // The defaults (the language from the device), then LoadSetting(false): on a first run every
    // key ends up stored.
    static void Initialize();
    // Reads every stored key into its option; an absent key keeps the option's value and is
    // stored with it. Then applies the frame rate and ApplyQualitySetting(bGame).
    static void LoadSetting(bool bGame);

    // Store the value under the key of t (a bool as 1 or 0), then LoadSetting(bGame).
    static void UpdateSetting(SettingType t, int nValue, bool bGame);
    static void UpdateSetting(SettingType t, bool bActive, bool bGame);
    static void UpdateSetting(SettingType t, float fValue, bool bGame);
    static void UpdateSetting(SettingType t, std::string_view strValue, bool bGame);
    // Keeps a text literal from being taken for a bool.
    static void UpdateSetting(SettingType t, const char* strValue, bool bGame) {
        UpdateSetting(t, std::string_view(strValue), bGame);
    }
    // The stored Language, and IsMph as whether it is ENG.
    static void UpdateLanguage(int language);

    // The option of an int, float or bool key. A key of another type logs
    // "잘못된 형식으로 참조 : {0}" and gives -1 (int, float) or false. IsMph is read through isMph().
    static int GetSetting_Int(SettingType t);
    static float GetSetting_Float(SettingType t);
    static bool GetSetting_Bool(SettingType t);
    // No option is a text: always empty.
    static std::string GetSetting_String(SettingType t);

    // True with the stored value when the key is stored. Otherwise false with false, 0, 0 or an
    // empty text, and the forms with an initial value store it through UpdateSetting(t, initial,
    // false).
    static bool FindSettingBool(SettingType type, bool& value);
    static bool FindSettingBool(SettingType type, bool initValue, bool& value);
    static bool FindSettingInt(SettingType type, int& value);
    static bool FindSettingInt(SettingType type, int initValue, int& value);
    static bool FindSettingFloat(SettingType type, float& value);
    static bool FindSettingFloat(SettingType type, float initValue, float& value);
    static bool FindSettingStrong(SettingType type, std::string& value);
    static bool FindSettingStrong(SettingType type, std::string_view initValue, std::string& value);

    // Outside a match the lobby level of the chosen quality (5, 4 or 3), in a match the chosen
    // level itself; hard shadows or none.
    static void ApplyQualitySetting(bool bGame);
    // The host has no vibrator: nothing happens.
    static void PlayVibrate() {}

    // A hit stored per code under code + "HitBall_cardTID", "HitBall_hitPosX", ...
    static void UpdateHitBall(std::string_view code, int playerTID, float hitPos_x, float hitPos_y,
                              float hitPos_z, float LHValue, float LRValue, float hitForce);
    // The card id stored for the code, or 0.
    static int FindBatterCardTID(std::string_view code);
    // False, leaving the outputs alone, when no hit position is stored for the code.
    static bool FindHitBall(std::string_view code, engine::Vector3& position, float& LHValue, float& LRValue,
                            float& hitForce);

    static bool IsPlayOptionAutoTracking() { return Flag(SettingType::PlayOptionAutoTracking); }
    static bool IsPlayOptionCatcherLead() { return Flag(SettingType::PlayOptionCatcherLead); }
    static bool IsRealTimeShadowDrawing() { return Flag(SettingType::RealTimeShadowDrawing); }
    static bool IsNameCard() { return Flag(SettingType::NameCard); }
    static bool IsVibrate() { return Flag(SettingType::Vibrate); }
    static float fVolume_BGM() { return Float(SettingType::Volume_BGM); }
    static float fVolume_EFFECT() { return Float(SettingType::Volume_EFFECT); }
    static float fVolume_CHEERSONG() { return Float(SettingType::Volume_CHEERSONG); }
    static float fVolume_UI() { return fVolume_EFFECT(); }
    static bool IsBGM() { return Flag(SettingType::Play_BGM); }
    static bool IsEFFECT() { return Flag(SettingType::Play_EFFECT); }
    static bool IsCHEERSONG() { return Flag(SettingType::Play_CHEERSONG); }
    static int touchSens() { return Int(SettingType::TouchSens); }
    static LANGUAGE Language() { return static_cast<LANGUAGE>(Int(SettingType::Language)); }
    static bool IsPushAll() { return Flag(SettingType::PushAll); }
    static bool IsPushGame() { return Flag(SettingType::PushGame); }
    static bool IsPushNotify() { return Flag(SettingType::PushNotify); }
    static bool IsPushNight() { return Flag(SettingType::PushNight); }
    static int framerate() { return Int(SettingType::FrameRate); }
    static SHADOW shadow() { return static_cast<SHADOW>(Int(SettingType::ShadowType)); }
    static QUALITY quality() { return static_cast<QUALITY>(Int(SettingType::QualitySetting)); }
    static LINEUPFILTER lineupFilter() { return static_cast<LINEUPFILTER>(Int(SettingType::LineupFilter)); }
    static int clipboard() { return Int(SettingType::Clipboard); }
    static bool isMph() { return Flag(SettingType::IsMph); }
    static bool IsFirstLogin() { return Flag(SettingType::IsFirstLogin); }

    // Not stored.
    static GRAPHIC graphic() { return graphic_; }
    static void SetGraphic(GRAPHIC graphic) { graphic_ = graphic; }
    // The colour skin handed to the colour register at start-up.
    static int skinNo() { return skinNo_; }
    static void SetSkinNo(int skinNo) { skinNo_ = skinNo; }
    static int IsPushValue() { return isPushValue_; }
    static void SetIsPushValue(int value) { isPushValue_ = value; }

  private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(SettingType::SettingType_Max);
    static std::size_t Index(SettingType t) { return static_cast<std::size_t>(t); }
    static bool Flag(SettingType t) { return numbers_[Index(t)] != 0; }
    static int Int(SettingType t) { return numbers_[Index(t)]; }
    static float Float(SettingType t) { return volumes_[Index(t)]; }
    static void SetDefaults();
    static LANGUAGE DeviceLanguage();
    static void LogWrongType(SettingType t);

    // The options of the int and bool keys, and of the float keys, by key.
    static inline std::array<int, kCount> numbers_ = [] {
        std::array<int, kCount> numbers{};
        numbers[static_cast<std::size_t>(SettingType::TouchSens)] = 1;
        numbers[static_cast<std::size_t>(SettingType::Clipboard)] = 1;
        return numbers;
    }();
    static inline std::array<float, kCount> volumes_{};
    static inline GRAPHIC graphic_ = GRAPHIC::LOW;
    static inline int skinNo_ = 0;
    static inline int isPushValue_ = 1;
};
