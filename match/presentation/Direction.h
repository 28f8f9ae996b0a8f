#pragma once

class BallManager;
class GameCamera;
class IGameManager;
class PlayerManager;

namespace Match {

class GameInfo;
class Player;

// The base of the match's directing: the play modules call its hooks at fixed points of a pitch
// (admissions, the throw and the batted ball); here every hook does nothing. The parts of the
// match are looked up afresh on every call and may be null.
class Direction {
  public:
    virtual ~Direction() = default;

    // Both times back to 0.
    void Initialize();
    void Clear() { Initialize(); }

    virtual void PlayPitchAdmissionDirection() {}
    virtual void PlayBatterAdmissionDirection() {}
    virtual void PlayThrowDirectingDirection() {}
    virtual void OnUpdateThrowDirecting(float) {}
    virtual void OnExitThrowDirecting() {}
    virtual void PlayHitDirectingDirection() {}
    virtual void OnUpdateHitDirecting(float) {}
    virtual void OnExitHitDirecting() {}

    static IGameManager* gameMgr();
    static PlayerManager* playerMgr();
    static GameCamera* gameCamera();
    static BallManager* ballMgr();
    static GameInfo* gameInfo();
    // Of the defending side.
    static Player* pitcher();
    static Player* catcher();
    static Player* batter();

    float directionPlayTime = 0.0f;  // s spent in the directing now playing
    float directionTime = 0.0f;      // s, its length
};

}  // namespace Match
