/*
 * Keeps a 2D frame over the strike zone as the camera sees it and plots recent pitches as markers.
 * Init must run first, as it clones the markers that Refresh_Log fills. The game state drives the
 * frame: OnEnter sets its visibility, and OnUpdate refits it through Refresh, which scales the
 * frame image and then moves this object. The point queries read the frame's current transform, so
 * their answers hold for the latest fit.
 */
#include "ui/StrikeZoneUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/flow/GameUtil.h"
#include "match/situation/GameInfo.h"
#include "ui/AtlasImage.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

void StrikeZoneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("pitchLog", pitchLog);
    v.Ref("img_StrikeZone", img_StrikeZone);
    v.Ref("img_PitchResult", img_PitchResult);
    v.Ref("atlas", atlas);
}

void StrikeZoneUI::Init() {
    UIBase::Init();
    engine::Image* marker = img_PitchResult.get();
    // A filled img_ball means the copies exist already, so a second Init adds none; Clear empties
    // the list, and the next Init clones again.
    if (!marker || !img_ball.empty()) return;
    for (int i = 0; i < def_Max_Pitch_History; ++i) {
        engine::GameObject* copy =
            engine::Template::Clone(marker->gameObject(), marker->gameObject()->transform()->parent());
        // A failed copy still takes a slot, as a null handle that Refresh_Log passes over.
        img_ball.emplace_back(copy ? copy->GetComponent<engine::Image>() : nullptr);
    }
    UIUtil::SetActive(marker, false);
}

void StrikeZoneUI::Clear() {
    img_ball.clear();
    UIBase::Clear();
}

void StrikeZoneUI::Refresh() {
    const engine::Rect zone = GameUtil::GetStrikeZoneSize();
    Resize(zone);
    Reposition({zone.x, zone.y});
}

void StrikeZoneUI::Resize(engine::Rect rect) {
    engine::Image* frame = img_StrikeZone.get();
    if (!frame) return;
    const engine::Vector2 size = frame->rectTransform()->size();
    // The scale is the wanted size over the unscaled one: a 200 by 100 frame fitted to 100 by 150
    // gets 0.5 and 1.5. The test avoids a division by zero; a frame without area keeps its old
    // scale.
    if (size.x > 0.0f && size.y > 0.0f)
        frame->transform()->SetLocalScale({rect.width / size.x, rect.height / size.y, 1.0f});
    for (const auto& ball : img_ball)
        if (engine::Image* image = ball.get()) image->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void StrikeZoneUI::Reposition(engine::Vector2 point) {
    if (!img_StrikeZone) return;
    transform()->SetPosition({point.x, point.y, transform()->position().z});
}

const char* StrikeZoneUI::ResultSprite(HitResult result) {
    switch (result) {
        case HitResult::Strike:
        case HitResult::StrikeOut:
            return "ID_ICON_STRIKE";
        case HitResult::Ball:
        case HitResult::HitByPitch:
        case HitResult::Balls:
            return "ID_ICON_BALL";
        default:
            return "ID_ICON_HIT";
    }
}

void StrikeZoneUI::Refresh_Log(bool show) {
    UIUtil::SetActive(pitchLog.get(), show);
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const std::vector<Match::PitchingData> none;
    const std::vector<Match::PitchingData>& log = info ? info->listPitching() : none;
    const size_t n = std::min<size_t>(def_Max_Pitch_History, log.size());
    // With 13 pitches n is 10 and skipped is 3, so marker 0 shows log[3] and marker 9 the newest,
    // log[12]. Without match info the log is empty and every marker is hidden.
    const size_t skipped = log.size() - n;
    for (size_t i = 0; i < img_ball.size(); ++i) {
        engine::Image* marker = img_ball[i].get();
        if (!marker) continue;
        UIUtil::SetActive(marker, i < n);
        if (i >= n) continue;
        const Match::PitchingData& pitch = log[skipped + i];
        const engine::Vector3 screen =
            GameUtil::GameWorldToScreen({pitch.pitchPos.x, pitch.pitchPos.y, 0.0f});
        marker->transform()->SetPosition({screen.x, screen.y, marker->transform()->position().z});
        AtlasImage::SetSprite(marker, atlas ? atlas->atlas() : nullptr, ResultSprite(pitch.result), false);
    }
    UIUtil::SetActive(pitchLog.get(), false);
}

// Both axes run from the point towards the frame: with the frame at 100 and a scale of 2, a point
// at 120 gives -10. Callers check img_StrikeZone first, as it is used here without a test.
engine::Vector2 StrikeZoneUI::ToFrame(engine::Vector2 point) const {
    const engine::Transform* frame = img_StrikeZone->transform();
    const engine::Vector3 scale = frame->localScale();
    return {(frame->position().x - point.x) / scale.x, (frame->position().y - point.y) / scale.y};
}

bool StrikeZoneUI::InRect(engine::Vector2 point) const {
    engine::Image* frame = img_StrikeZone.get();
    return frame && frame->rectTransform()->rect().Contains(ToFrame(point));
}

void StrikeZoneUI::LimitPos(engine::Vector2& point) const {
    engine::Image* frame = img_StrikeZone.get();
    if (!frame) return;
    const engine::Rect local = frame->rectTransform()->rect();
    engine::Vector2 q = ToFrame(point);
    q.x = std::clamp(q.x, local.xMin(), local.xMax());
    q.y = std::clamp(q.y, local.yMin(), local.yMax());
    // This undoes ToFrame and must keep its sign. In the example there, a local range of -5 to 5
    // clamps -10 to -5, and 100 - (-5 * 2) puts the point at 110.
    const engine::Vector3 scale = frame->transform()->localScale();
    const engine::Vector3 at = frame->transform()->position();
    point = {at.x - q.x * scale.x, at.y - q.y * scale.y};
}

engine::Vector3 StrikeZoneUI::GetStrike2PitchPoint(engine::Vector3& imgScale) const {
    engine::Image* frame = img_StrikeZone.get();
    // Without a frame, imgScale is left as the caller had it.
    if (!frame) return {};
    const engine::Vector3 scale = frame->transform()->localScale();
    const engine::Vector2 size = frame->rectTransform()->size();
    imgScale = {scale.x * size.x, scale.y * size.y, 1.0f};
    return frame->transform()->position();
}

engine::Vector3 StrikeZoneUI::GetStrikeZoneScale() const {
    engine::Image* frame = img_StrikeZone.get();
    return frame ? frame->transform()->localScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
}

void StrikeZoneUI::SetActive(GameStateType state) {
    switch (state) {
        case GameStateType::ThrowWait:
            UIUtil::SetActive(pitchLog.get(), false);
            SetActive(false);
            return;
        case GameStateType::Hit:
        case GameStateType::ThrowEnd:
            SetActive(true);
            return;
        case GameStateType::TurnEnd:
            return;
        default:
            SetActive(false);
    }
}

void StrikeZoneUI::OnEnter(GameStateType state) {
    SetActive(state);
    // Ready2Hit hides the frame through SetActive's default case, but it is fitted all the same.
    if (state == GameStateType::ThrowEnd || state == GameStateType::Ready2Hit) Refresh();
}

void StrikeZoneUI::OnUpdate(GameStateType) { Refresh(); }
