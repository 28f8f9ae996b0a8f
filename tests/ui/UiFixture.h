/*
 * Prepares and undoes the shared state that UI tests run on. SetUp clears registers, tables and
 * asset caches, installs a test clock and then builds the UI root; TearDown detaches the clock,
 * restores input and platform, and clears the same state again, so that one test's data does not
 * reach the next. Derived fixtures call the base SetUp first and the base TearDown last.
 */
#pragma once
#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/TimeSpan.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "model/UserInfo.h"
#include "tables/TableManager.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/RefreshUI.h"

namespace uitest {

// A fresh world with the shipped UI root set up (MainUI::SettingUI) on a 1280 x 720 screen, and a
// device clock that starts at noon on 2026-03-01 and runs with the frames' unscaled time.
class UiFixture : public testsupport::WorldTest {
  protected:
    static constexpr engine::DateTime kStart{639'079'632'000'000'000};  // 2026-03-01 12:00:00

    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::Reset();
        Forget();
        clockOffset = engine::TimeSpan{};
        // Time is read on each call, so changing clockOffset later moves the clock at once. Ticks
        // are 100 ns, so 1.5 s of unscaled time adds 15,000,000.
        engine::DeviceClock::SetSource([this] {
            return kStart + clockOffset +
                   engine::TimeSpan{
                       static_cast<int64_t>(static_cast<double>(engine::Time::unscaledTime()) * 1e7)};
        });
        platform = engine::Application::platform();
        UserInfo::Inst().Initialize();
        MainUI::SettingUI();
        Frames(1);
    }
    void TearDown() override {
        // The source captures this fixture, so it must be removed before the fixture goes away.
        engine::DeviceClock::SetSource(nullptr);
        engine::Input::Reset();
        engine::Application::SetPlatform(platform);
        Forget();
        WorldTest::TearDown();
    }
    static void Forget() {
        RefreshUI::Destroy();
        ColorRegister::Destroy();
        TableManager::Inst().Destroy();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        engine::SpriteAtlas::ClearCache();
        engine::Texture::ClearCache();
    }
    static engine::GameObject* Object(const char* path) { return engine::GameObject::Find(path); }
    static bool Shown(const char* path) { return Object(path) != nullptr; }

    engine::TimeSpan clockOffset;
    engine::RuntimePlatform platform{};
};

}  // namespace uitest
