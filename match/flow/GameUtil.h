#pragma once
#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "match/characters/IUtility.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
struct PlayerPitchStat;

// Helpers between the field, the screen and the UI: the strike test, the screen's scale against
// the 720 x 1280 reference, point conversions through the match camera and the UI camera, and
// pitch speed and pitch-path indicator values for the panels.
class GameUtil : public IUtility {
  public:
    static constexpr float referenceWidth = 720.0f;
    static constexpr float referenceHeight = 1280.0f;
    // Where a simulated pitch starts.
    static constexpr engine::Vector3 aiSimulPitchStart{0.0f, 1.7f, 18.0f};

    // The chosen proposal's strike flag when there is one; otherwise whether pos lies in the zone.
    static bool IsStrike(engine::Vector3 pos);
    // The zone on the screen: its centre's screen point, and its corners' distances over
    // resolutionMin as the size. Zero without a match camera.
    static engine::Rect GetStrikeZoneSize();

    // The match camera's camera and the UI camera; null without them.
    static engine::Camera* gameCam();
    static engine::Camera* uguiCam();
    // The main UI's camera, or null; the UI sets it when it names its main registry.
    static inline engine::Camera* (*mainUICamera)() = nullptr;

    static float resolutionMax();
    static float resolutionMin();
    static float resolutionToWorld();
    static float resolutionToNGUI() { return 1.0f; }

    // Zero without the camera in question.
    static engine::Vector3 GameWorldToScreen(engine::Vector3 p);
    // At the match camera's |z| as depth.
    static engine::Vector3 ScreenToGameWorld(engine::Vector3 p);
    static engine::Vector3 UGUIWorldToScreen(engine::Vector3 p);
    static engine::Vector3 ScreenToUGUIWorld(engine::Vector3 p);
    // The match camera's viewport point of p, placed in the UI camera's world at z 0.
    static engine::Vector3 WorldToUGUIWorld(engine::Vector3 p);
    // The UI point back on the field, at the screen depth of the world origin.
    static engine::Vector3 UGUIWorldToWorld(engine::Vector3 p);

    // Changes the object's active state only when it differs; nothing for a missing object.
    static void SetActive(engine::GameObject* go, bool value);
    // Kilometres to miles, to the nearest integer.
    static int ConvertMileToKM(float km);
    // The current pitch's speed in km/h, to the nearest integer, from its time to the plate in
    // seconds (the pitching distance over that time, by the pitch's path-speed ratio); 0 for no
    // time.
    static int CalcPitchSpeedForUI(float ballSpeed);
    // The screen distance between two projections of the field's origin through the match
    // camera: 0 whenever the camera holds still between them.
    static float GetPitchingMeterMinSize();
    // The pitching meter's least size scaled by how far the ball has come (its z over the pitching
    // distance) and by resolutionToWorld; 0 without a match.
    static float CalcBatterTimingSize();
    // Where the ball picker's marker goes between start and end: as far along as the pitched ball
    // has come from the path's zero point, measured against the path's point at ratio 0 (bShowAll)
    // or 0.5. False, with position zero, while the ball is behind the plate (z below 0), farther
    // out than that point, or without a match.
    static bool GetBallPickingPosition(engine::Vector3 start, engine::Vector3 end, bool bShowAll,
                                       engine::Vector3& position);
    // The pitch definition's turn and the turn count of the pitch's movement band; both 0 without
    // a definition.
    static void GetPitchDirIndicatorsData(const PlayerPitchStat& pitch, unsigned char& btTurn,
                                          unsigned char& btCount);
};
