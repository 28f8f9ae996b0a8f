/*
 * Drives the option panel from four registered click methods and a per-frame update. The quality
 * lives in GameSetting and is read back on each Refresh, while the log and slide switches are
 * plain members. OnUpdate keeps measuring while the log line is hidden, so switching the log on
 * shows the figures of the last finished interval without waiting for a new one.
 */
#include "ui/GameOptionUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "foundation/EnumNames.h"
#include "foundation/GameSetting.h"
#include "match/presentation/FPSDisplay.h"
#include "ui/AppScene.h"
#include "ui/UITweener.h"

void GameOptionUI::Fields(engine::FieldVisitor& v) {
    v.Ref("txt_Quality", txt_Quality);
    v.Ref("txt_LogOn", txt_LogOn);
    v.Ref("txt_Log", txt_Log);
    v.Ref("dOTween", dOTween);
}

void GameOptionUI::Awake() {
    RegisterMethod("OnClickQuality", [this] { OnClickQuality(); });
    RegisterMethod("OnClickLogOn", [this] { OnClickLogOn(); });
    RegisterMethod("OnClickArrow", [this] { OnClickArrow(); });
    RegisterMethod("OnClickExit", [this] { OnClickExit(); });
}

void GameOptionUI::Init() {
    timeA = engine::Time::unscaledTime();
    updateTime.clear();
    time.clear();
}

void GameOptionUI::OnEnter(GameStateType) {
    SetActive(true);
    Refresh();
}

void GameOptionUI::Refresh() {
    static constexpr const char* kQuality[] = {"Low", "Medium", "High"};
    const int quality = GameSetting::GetSetting_Int(SettingType::QualitySetting);
    // A stored value outside 0 to 2 gives an empty label instead of a read past the end of
    // kQuality.
    if (engine::Text* text = txt_Quality.get())
        text->SetText(quality >= 0 && quality <= 2 ? kQuality[quality] : "");
    if (engine::Text* text = txt_LogOn.get()) text->SetText(bLog ? "ON" : "OFF");
    if (engine::Text* text = txt_Log.get()) text->gameObject()->SetActive(bLog);
}

void GameOptionUI::OnClickQuality() {
    const int quality = GameSetting::GetSetting_Int(SettingType::QualitySetting);
    // Besides 2, an out-of-range value such as -1 or 7 also goes to 0, so the value passed on is
    // within 0 to 2.
    GameSetting::UpdateSetting(SettingType::QualitySetting, quality >= 2 || quality < 0 ? 0 : quality + 1,
                               true);
    Refresh();
}

void GameOptionUI::OnClickLogOn() {
    bLog = !bLog;
    Refresh();
}

void GameOptionUI::OnClickArrow() {
    const bool wasOut = bShow;
    bShow = !bShow;
    // The tween gets the new value of bShow: true on the first click, false on the next.
    if (Zelt::UI::UITweener* tween = dOTween.get()) tween->Play(!wasOut);
}

void GameOptionUI::OnClickExit() { AppScene::Load(SceneType::LeagueScene, true); }

void GameOptionUI::OnUpdate(GameStateType) {
    // Unscaled time keeps a changed time scale, such as slow motion, from distorting the figures.
    deltaTime += engine::Time::unscaledDeltaTime();
    ++fps;
    const float now = engine::Time::unscaledTime();
    // An interval closes on the first frame past one second, so it runs slightly longer than a
    // second.
    if (now - timeA > 1.0f) {
        lastFPS = fps + 1;
        lastTime = deltaTime / static_cast<float>(lastFPS) * 1000.0f;
        fps = 0;
        deltaTime = 0.0f;
        timeA = now;
    }
    if (!bLog) return;
    if (engine::Text* text = txt_Log.get())
        text->SetText(fmt::format("{0:.1f} ms ({1:.0f} fps)\nCamera : {2}\nGameState : {3}", lastTime,
                                  static_cast<float>(lastFPS), FPSDisplay::cameraType,
                                  EnumToString(FPSDisplay::gameState)));
}
