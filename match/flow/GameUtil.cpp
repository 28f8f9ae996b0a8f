/*
 * Turns match state into values the panels can draw, with the match reached through gameMgr and
 * the UI through the mainUICamera hook. The point conversions look their cameras up on each call
 * and give zero when one is missing, so a caller cannot tell that result from a real point at the
 * origin. The size and marker helpers build on those conversions and on the resolution scales.
 */
#include "match/flow/GameUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/characters/MatchUtility.h"
#include "match/flow/GameManager.h"
#include "match/presentation/GameCamera.h"
#include "match/situation/GameInfo.h"
#include "model/Utility.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"

bool GameUtil::IsStrike(engine::Vector3 pos) {
    const Match::GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    // A prediction decides alone: pos is not looked at then.
    if (info && info->predictionData()) return info->predictionData()->isStrike;
    // This runs before the zone is read below. Only x and y are tested, so the depth of pos has no
    // effect.
    MatchUtility::CalcStrikeZone();
    return MatchUtility::strikeZoneSize().Contains({pos.x, pos.y});
}

engine::Rect GameUtil::GetStrikeZoneSize() {
    if (!gameCam()) return {};
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    const engine::Vector3 centre = MatchUtility::strikeZoneCenter();
    // The y edges are taken from the centre and half the height, the x edges from the rectangle
    // itself, all on the plane z 0.
    const engine::Vector3 low = GameWorldToScreen({zone.xMin(), centre.y - zone.height / 2.0f, 0.0f});
    const engine::Vector3 high = GameWorldToScreen({zone.xMax(), centre.y + zone.height / 2.0f, 0.0f});
    const engine::Vector3 middle = GameWorldToScreen(centre);
    // The first two values are the centre, not a corner. Dividing by resolutionMin turns pixels
    // into reference units: 300 pixels at a scale of 1.5 give 200.
    return {middle.x, middle.y, std::abs(high.x - low.x) / resolutionMin(),
            std::abs(high.y - low.y) / resolutionMin()};
}

engine::Camera* GameUtil::gameCam() {
    return gameMgr && gameMgr->gameCamera ? gameMgr->gameCamera->cam() : nullptr;
}

engine::Camera* GameUtil::uguiCam() { return mainUICamera ? mainUICamera() : nullptr; }

float GameUtil::resolutionMax() {
    return std::max(static_cast<float>(engine::Screen::height()) / referenceHeight,
                    static_cast<float>(engine::Screen::width()) / referenceWidth);
}

// On a 1440 x 1920 screen the height gives 1.5 and the width 2, so this returns 1.5, resolutionMax
// 2 and resolutionToWorld 1 / 1.5, the inverse of this one.
float GameUtil::resolutionMin() {
    return std::min(static_cast<float>(engine::Screen::height()) / referenceHeight,
                    static_cast<float>(engine::Screen::width()) / referenceWidth);
}

float GameUtil::resolutionToWorld() {
    return std::max(referenceHeight / static_cast<float>(engine::Screen::height()),
                    referenceWidth / static_cast<float>(engine::Screen::width()));
}

engine::Vector3 GameUtil::GameWorldToScreen(engine::Vector3 p) {
    engine::Camera* cam = gameCam();
    return cam ? cam->WorldToScreenPoint(p) : engine::Vector3{};
}

engine::Vector3 GameUtil::ScreenToGameWorld(engine::Vector3 p) {
    engine::Camera* cam = gameCam();
    if (!cam) return {};
    // The caller's z is overwritten: a camera at z -20 uses depth 20, which is the field's plane z
    // 0 when it looks straight along z towards it.
    p.z = std::abs(cam->transform()->position().z);
    return cam->ScreenToWorldPoint(p);
}

engine::Vector3 GameUtil::UGUIWorldToScreen(engine::Vector3 p) {
    engine::Camera* cam = uguiCam();
    return cam ? cam->WorldToScreenPoint(p) : engine::Vector3{};
}

engine::Vector3 GameUtil::ScreenToUGUIWorld(engine::Vector3 p) {
    engine::Camera* cam = uguiCam();
    return cam ? cam->ScreenToWorldPoint(p) : engine::Vector3{};
}

engine::Vector3 GameUtil::WorldToUGUIWorld(engine::Vector3 p) {
    engine::Camera* game = gameCam();
    engine::Camera* ui = uguiCam();
    if (!game || !ui) return {};
    // Viewport coordinates are fractions of the view, so they carry over between cameras whose
    // projections differ; the match camera's depth means nothing to the UI camera and is dropped.
    engine::Vector3 viewport = game->WorldToViewportPoint(p);
    viewport.z = 0.0f;
    engine::Vector3 world = ui->ViewportToWorldPoint(viewport);
    world.z = 0.0f;
    return world;
}

engine::Vector3 GameUtil::UGUIWorldToWorld(engine::Vector3 p) {
    engine::Camera* game = gameCam();
    engine::Camera* ui = uguiCam();
    if (!game || !ui) return {};
    engine::Vector3 screen = ui->WorldToScreenPoint(p);
    // The depth from the UI camera is replaced with one measured by the match camera, since that
    // camera does the conversion back.
    screen.z = game->WorldToScreenPoint({}).z;
    return game->ScreenToWorldPoint(screen);
}

void GameUtil::SetActive(engine::GameObject* go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}

// For example, 150 gives 93.2 and returns 93.
int GameUtil::ConvertMileToKM(float km) { return Manage::Utility::RoundToInt(km * 0.621371); }

int GameUtil::CalcPitchSpeedForUI(float ballSpeed) {
    if (ballSpeed <= 0.0f) return 0;
    const float distance = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
    const Match::GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    const BallData* ball = info ? BallDataTBL::GetBallData(info->pitchTID()) : nullptr;
    // The reach time took a missing ratio as 1; so does its speed.
    const float ratio = ball && ball->throwSpeedRatio > 0.0f ? ball->throwSpeedRatio : 1.0f;
    // Dividing the seconds by 3.6 makes the quotient km/h: a distance of 18 in 0.45 s gives 144,
    // and a ratio of 0.9 makes it 129.6, returned as 130.
    return Manage::Utility::RoundToInt(distance / (ballSpeed / 3.6f) * ratio);
}

float GameUtil::GetPitchingMeterMinSize() {
    return engine::Vector3::Distance(GameWorldToScreen(engine::Vector3{}),
                                     GameWorldToScreen(engine::Vector3{}));
}

float GameUtil::CalcBatterTimingSize() {
    const BallManager* balls = gameMgr ? gameMgr->ballMgr : nullptr;
    const engine::GameObject* ball = balls ? balls->ballObject() : nullptr;
    // A null manager leaves ball null, so the first test also covers balls; the second keeps the
    // division below from a zero distance.
    if (!ball || balls->throwDistance() <= 0.0f) return 0.0f;
    const float come = ball->transform()->position().z / balls->throwDistance();
    return GetPitchingMeterMinSize() * come * resolutionToWorld();
}

bool GameUtil::GetBallPickingPosition(engine::Vector3 start, engine::Vector3 end, bool bShowAll,
                                      engine::Vector3& position) {
    // Cleared before the first test, so every false return leaves it at zero.
    position = engine::Vector3{};
    const BallManager* balls = gameMgr ? gameMgr->ballMgr : nullptr;
    const engine::GameObject* ball = balls ? balls->ballObject() : nullptr;
    if (!ball) return false;
    const engine::Vector3 at = ball->transform()->position();
    if (at.z < 0.0f) return false;
    const engine::Vector2 zero2 = balls->splineZeroPos();
    const engine::Vector3 zero{zero2.x, zero2.y, 0.0f};
    // This distance is the marker's full run. Without bShowAll it is measured from the path's
    // point at 0.5, so the marker starts only once the ball is that near.
    const float d1 =
        engine::Vector3::Distance(zero, balls->splineBall().FindPosition(bShowAll ? 0.0f : 0.5f));
    const float d2 = engine::Vector3::Distance(zero, at);
    // Past this test d2 is at most d1, which keeps the marker between start and end. With d1 16, a
    // d2 of 16 gives start, 4 gives three quarters of the way and 0 gives end.
    if (d1 < d2) return false;
    // A ball on the zero point itself has come all the way.
    position = start + (end - start) * (d1 > 0.0f ? 1.0f - d2 / d1 : 1.0f);
    return true;
}

void GameUtil::GetPitchDirIndicatorsData(const PlayerPitchStat& pitch, unsigned char& btTurn,
                                         unsigned char& btCount) {
    btTurn = btCount = 0;
    const PlayerDefinePitch* definition = PlayerDefinePitchTBL::GetData(pitch.pitchTID);
    if (!definition) return;
    // The turn depends on the definition alone; the movement bands below choose only the count.
    btTurn = definition->pitchTurn;
    const auto step1 = static_cast<unsigned char>(IngameCommonTBL::GetData(IngameCommonData::PitchMoveStep1));
    const auto step2 = static_cast<unsigned char>(IngameCommonTBL::GetData(IngameCommonData::PitchMoveStep2));
    const auto movement = static_cast<unsigned char>(pitch.movement());
    // Each step belongs to the band above it: if the steps were 50 and 70, a movement of 49 would
    // take the first count, 50 the second and 70 the third.
    if (movement < step1)
        btCount = definition->pitchTurnCount4055;
    else if (movement < step2)
        btCount = definition->pitchTurnCount5670;
    else
        btCount = definition->pitchTurnCount7185;
}
