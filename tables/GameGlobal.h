#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Match {
class CatcherLeadData;
}

// A skill effect announced in net play.
struct PlayerFeature {
    std::uint8_t teamType = 0;  // 1 for the home team, 0 for the away team
    int playerID = 0;           // the player's table id
    int featureID = 0;          // the skill's table id
};

// Tuning values and small services of the match, the device id used at login and the error log
// file "GameLog.txt".
class GameGlobal {
  public:
    // This thread's one instance (see Singleton).
    static GameGlobal& Inst();

    std::shared_ptr<Match::CatcherLeadData> catcherLeadData;  // the current at-bat's, or none
    // Both exist from the first Initialize on.
    std::optional<std::vector<PlayerFeature>> listFeatureSend;
    std::optional<std::vector<PlayerFeature>> listFeatureRecv;
    float throwDirectionTime = 2.0f;
    int throwDirectionCount = 2;
    float throwDirectionSpeed = 0.7f;
    float hitDirectionTime = 2.0f;
    int hitDirectionCount = 1;
    float hitDirectionSpeed = 0.3f;
    float ThrowDistance = 18.3f;  // the pitch distance the pitch paths are authored for
    float HitBlendDeadZone_X = 0.5f;
    float HitBlendDeadZone_Y = 0.5f;

    // Batted-ball distance thresholds in metres.
    static constexpr float inFieldDistance = 50.0f;
    static constexpr float outFieldDistance = 70.0f;
    static constexpr float bigHitDistance = 90.0f;
    static constexpr float bigHomerunDistance = 130.0f;
    static constexpr float limitAngleX = 20.0f;
    static constexpr float moveCameraY = 8.0f;
    static constexpr float fovSpeedMin = 3.0f;
    static constexpr float fovSpeedMax = 6.0f;
    static constexpr float fovAttackMin = 3.5f;
    static constexpr float fovAttackMax = 14.0f;
    static constexpr float fovDefenseMin = 6.0f;
    static constexpr float fovDefenseMax = 20.0f;

    // At each match start: swing-hit timing 0.055 and both feature lists new and empty.
    void Initialize();

    float swingHitTiming() const { return swingHitTiming_; }
    void SetSwingHitTiming(float f) { swingHitTiming_ = f; }

    // Appends the feature to listFeatureRecv when it exists.
    void FeatureRecv(const PlayerFeature& feature);
    // Queues a skill that fired here for the match server, when listFeatureSend exists.
    void FeatureCast(bool isHomeTeam, int playerTID, int skillTID);

    // The common constants Stat_Min and Stat_Max, read on every access.
    float minStatusLimit() const;
    float maxStatusLimit() const;
    // The stat clamped to [Stat_Min, Stat_Max]; the int form truncates both limits toward zero.
    int LimitStat(int stat) const;
    float LimitStat(float stat) const;

    // "<product name>_<device identifier>", cut to its first 64 characters.
    static std::string GetDeviceID();

    // Appends "yyyy-MM-dd HH:mm:ss, <logString>" as one line to "GameLog.txt" in the persistent
    // data folder, creating the file. A line that cannot be written is dropped with an engine log
    // warning: the caller is usually reporting an error already and must not fail here.
    void LogFile(std::string_view logString);

    // The game speed to restore when a paused match resumes.
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale; }

  private:
    GameGlobal() = default;

    float swingHitTiming_ = 0.0f;
    static inline thread_local float timeScale_ = 0.0f;
};
