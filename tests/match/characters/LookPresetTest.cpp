/*
 * Drives the look presets frame by frame and checks the resulting ambient light, lights, materials
 * and sky. A preset holds time steps, and applying a step sends a packed key to its setters, which
 * look the key up in their own tables and jump or fade to the record found. Most tests call Make
 * to build a small preset with a day and a night, then advance the engine in frames of 0.02 s and
 * compare values at the middle and end of the 2 s fade. Others test keys and tables alone, or
 * looks built from text. The render settings and the Graphics facade are reached through static
 * calls, so what one object sets there is read back without a pointer to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Quaternion.h"
#include "engine/RenderSettings.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "match/characters/EnvSetting.h"
#include "match/characters/Graphics_AmbientSetter.h"
#include "match/characters/Graphics_EmissionSetter.h"
#include "match/characters/Graphics_EnvSetting.h"
#include "match/characters/Graphics_LightSetter.h"
#include "match/characters/Graphics_SkyBoxSetter.h"
#include "match/characters/StadiumLook.h"
#include "tests/support/World.h"

namespace {

using Zelt::Models::Graphics;
using Key = Graphics::EnvKey;

// Day and night differ in red, green and blue, so a single comparison tells which of the two is in
// force, or that a fade is still between them.
constexpr engine::Color32 kDayAmbient{200, 200, 180, 255};
constexpr engine::Color32 kNightAmbient{20, 30, 60, 255};

// Only the period goes into the key. The other three indices stay 0, so period 1 gives 0x00000100.
Graphics::Ambient AmbientAt(int period, engine::Color32 color) {
    Graphics::Ambient data;
    data.key = Key::MakeKey(0, 0, period, 0);
    data.ambientColor = color;
    return data;
}

// Strength and colour are the same in every record made here, which leaves the intensity as the
// value that tells records apart.
Graphics::LightData LightAt(int period, float intensity) {
    Graphics::LightData data;
    data.key = Key::MakeKey(0, 0, period, 0);
    data.intensity = intensity;
    data.strength = 0.5f;
    data.color = {255, 255, 255, 255};
    return data;
}

// A preset of two steps over two periods: day (at once) and night (a 2 s fade). The ambient
// table has both; the light table only the day unless asked. The frames are drawn, so the fades run.
class LookPresetTest : public testsupport::WorldTest {
  protected:
    LookPresetTest() { engine::Screen::SetFramesDrawn(true); }
    // Builds the preset and leaves it standing on step 0, the day. The setters hang on children of
    // the look. With nightLight false the light table has no record for period 1, so the night
    // step finds an ambient colour but no light.
    void Make(bool nightLight) {
        engine::GameObject* look = engine::GameObject::Create("Look");
        env = look->AddComponent<Zelt::Models::Graphics_EnvSetting>();
        // The grid gives a size for each index, not an index: two periods, and 0 for the three
        // that are not in use.
        env->setting.cfgKey = Key(0, 0, 2, 0);
        // Each step is a time index, a fade time in seconds and a period. Step 1 therefore asks
        // for period 1 over 2 s, and a caller that passes -1 as the change time gets those 2 s.
        env->setting.timeSteps = {{0.0f, 0.0f, 0}, {0.0f, 2.0f, 1}};
        ambient = engine::GameObject::Create("Ambient", look->transform())
                      ->AddComponent<Zelt::Models::Graphics_AmbientSetter>();
        ambient->table.datas = {AmbientAt(0, kDayAmbient), AmbientAt(1, kNightAmbient)};
        engine::GameObject* sun = engine::GameObject::Create("Sun", look->transform());
        light = sun->AddComponent<engine::Light>();
        auto* setter = lightSetter = sun->AddComponent<Zelt::Models::Graphics_LightSetter>();
        setter->table.datas = {LightAt(0, 1.2f)};
        if (nightLight) setter->table.datas.push_back(LightAt(1, 0.1f));
        // Both tables vary by period alone.
        ambient->table.key = setter->table.key = Key(0, 0, 2, 0).key;
        // A size of 2 in the period field turns into the mask 0x00000F00. Fields of size 0 add no
        // bits, so a lookup does not tell records apart by them.
        ambient->table.mask = setter->table.mask = Key::MaskKey(Key(0, 0, 2, 0));
        engine::Engine::Step(0.0);  // the preset starts and registers
        // Step 0 has a fade time of 0, so the day's values are in place when Make returns, with no
        // further frame needed.
        env->Apply(0, true);
    }
    // Turns the float colour back into bytes for an exact comparison. Rounding matters: 200 / 255
    // * 255 may come out just under 200 in single precision, and a plain cast would cut it to 199.
    static engine::Color32 Ambient() {
        const engine::Color c = engine::RenderSettings::ambientLight();
        const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    // Fifty frames make one second, so the 2 s fade takes 100 of them.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(0.02);
    }

    // These stay null until Make has run. The components belong to their game objects, so a
    // pointer must not be used once its object has been destroyed.
    Zelt::Models::Graphics_EnvSetting* env = nullptr;
    Zelt::Models::Graphics_AmbientSetter* ambient = nullptr;
    Zelt::Models::Graphics_LightSetter* lightSetter = nullptr;
    engine::Light* light = nullptr;
};

// Each index has a byte of its own, first argument highest: 3, 2, 1, 45 gives 03 02 01 2D. Fewer
// bits than the byte count, though: the first three fields are checked with the mask 0F and the
// last with 3F, so 0x13 is cut to 3 and 0x41 to 1. A mask has bits only where the size is not 0.
TEST_F(LookPresetTest, AKeyPacksItsFourIndicesAndItsMaskCoversTheFieldsInUse) {
    const Key k(3, 2, 1, 45);
    EXPECT_EQ(k.key, 0x0302012D);
    EXPECT_EQ(k.keyString(), "0302012D");
    EXPECT_EQ(k.keyStringEx(), "03/02/01/045");
    EXPECT_EQ(Key::MakeKey(0x13, 0, 0, 0x41), 0x03000001) << "only the low bits of each field";
    EXPECT_EQ(Key::MaskKey(0, 4, 0, 2), 0x000F003F);
    EXPECT_EQ(Key::MaskKey(Key(1, 0, 3, 0)), 0x0F000F00);
}

// The grid has periods 0 and 1. The record for period 7 lies outside and goes, the one for period
// 1 moves to index 1, and the empty place at 0 is filled from the default with its 0.8.
TEST_F(LookPresetTest, BuildingDropsPointsOffTheGridAndFillsTheMissingOnesWithTheDefault) {
    Graphics::DataTable<Graphics::LightData> table;
    table.datas = {LightAt(1, 0.3f), LightAt(7, 9.0f)};
    const Graphics::LightData def = LightAt(0, 0.8f);
    ASSERT_TRUE(table.Build(Key(0, 0, 2, 0), &def));
    ASSERT_EQ(table.datas.size(), 2u);
    EXPECT_EQ(table.datas[0].intensity, 0.8f);
    EXPECT_EQ(table.datas[0].key, Key::MakeKey(0, 0, 0, 0));
    EXPECT_EQ(table.datas[1].intensity, 0.3f);
    EXPECT_EQ(table.mask, 0x00000F00);
}

TEST_F(LookPresetTest, AStepBetweenTimeIndicesBlendsTowardTheNextAndATableWithoutTimeIgnoresIt) {
    Graphics::DataTable<Graphics::LightData> timed;
    for (int t = 0; t < 4; ++t) {
        Graphics::LightData data = LightAt(0, static_cast<float>(t));
        data.key = Key::MakeKey(0, 0, 0, t);
        timed.datas.push_back(data);
    }
    timed.key = Key(0, 0, 0, 4).key;
    timed.mask = Key::MaskKey(Key(0, 0, 0, 4));
    const Graphics::EnvSetting::TimeStep step{2.25f, 0.0f, 0};
    EXPECT_EQ(step.timeKey(), 2);
    Graphics::LightData out;
    ASSERT_TRUE(timed.Bring(Key::MakeKey(3, 0, 0, step.timeKey()), step.lerpValue(), out))
        << "quality size 0: every quality reads the quality-0 records";
    EXPECT_FLOAT_EQ(out.intensity, 2.25f);
    Graphics::DataTable<Graphics::LightData> flat;
    flat.datas = {LightAt(0, 5.0f)};
    ASSERT_TRUE(flat.Bring(Key::MakeKey(0, 0, 0, 2), 0.25f, out));
    EXPECT_EQ(out.intensity, 5.0f);
}

// Light runs from 1.2 to 0.1, about 0.011 a frame. After 50 frames it is near (1.2 + 0.1) / 2 =
// 0.65, and the tolerance of 0.02 leaves room for one frame more or less. After 99 frames it must
// still be above 0.1.
TEST_F(LookPresetTest, AFadeFromDayToNightReachesTheNightAtItsEndAndNotBefore) {
    Make(true);
    EXPECT_EQ(Ambient(), kDayAmbient);
    EXPECT_EQ(light->intensity, 1.2f);
    ASSERT_TRUE(env->setting.Apply(1, -1.0f, false));
    Steps(50);
    EXPECT_NE(Ambient(), kNightAmbient);
    EXPECT_NEAR(light->intensity, 0.65f, 0.02f) << "half way after half the fade";
    Steps(49);
    EXPECT_NE(light->intensity, 0.1f) << "not there before the end";
    EXPECT_GT(light->intensity, 0.1f);
    // The fade's clock counts down in single precision: it lands within one step of its end.
    Steps(2);
    EXPECT_EQ(Ambient(), kNightAmbient);
    EXPECT_EQ(light->intensity, 0.1f);
    // Further frames must not carry the value past its target.
    Steps(10);
    EXPECT_EQ(light->intensity, 0.1f);
}

// The 150 undrawn frames last 3 s, longer than the whole fade, yet nothing may move. The count of
// 50 and 51 frames then starts from the first drawn one, which shows that the undrawn time was not
// charged to the fade.
TEST_F(LookPresetTest, WhereNoFramesAreDrawnAFadeWaitsAndGoesOnOnceTheyAre) {
    Make(true);
    engine::Screen::SetFramesDrawn(false);
    ASSERT_TRUE(env->setting.Apply(1, -1.0f, false));
    Steps(150);
    EXPECT_EQ(Ambient(), kDayAmbient);
    EXPECT_EQ(light->intensity, 1.2f);
    engine::Screen::SetFramesDrawn(true);
    Steps(50);
    EXPECT_NEAR(light->intensity, 0.65f, 0.02f) << "half way after half the fade";
    Steps(51);
    EXPECT_EQ(Ambient(), kNightAmbient);
    EXPECT_EQ(light->intensity, 0.1f);
}

// Covers both ways to a missing record, the fade and the immediate change. The key in the warning,
// 00000100, is period 1 with all other indices 0.
TEST_F(LookPresetTest, AMissingPresetRowKeepsThePreviousValuesWithAWarning) {
    Make(false);
    engine::LogCapture log;
    ASSERT_TRUE(env->setting.Apply(1, -1.0f, false));
    Steps(120);
    EXPECT_EQ(light->intensity, 1.2f) << "the day's light stays, not zero";
    EXPECT_EQ(light->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Ambient(), kNightAmbient) << "the other setters still run";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "[M.GRPC] Light setting failed! name(Sun), key(00000100)"));
    // Returning to step 0 comes first, because an unforced request for the step already applied is
    // refused and would never reach the setter.
    env->setting.Apply(0, 0.0f, false);
    engine::LogCapture again;
    // A value found in neither table row: had the setter written the day's 1.2 or a zero, the
    // check below would show it.
    light->intensity = 3.0f;
    env->setting.Apply(1, 0.0f, false);
    EXPECT_EQ(light->intensity, 3.0f) << "the immediate form leaves it too";
    EXPECT_TRUE(
        again.Contains(engine::LogLevel::Warning, "[M.GRPC] Light setting failed! name(Sun), key(00000100)"));
}

// Make has already applied step 0, so asking for it again returns false with a warning unless the
// force flag is set. Force does not help a preset with no steps: that request fails with an error.
TEST_F(LookPresetTest, TheAppliedStepIsRefusedAgainUnlessForcedAndAPresetWithoutStepsAppliesNothing) {
    Make(true);
    engine::LogCapture log;
    EXPECT_FALSE(env->setting.Apply(0, 0.0f, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The steps are the same and can not be set! (0)"));
    EXPECT_TRUE(env->setting.Apply(0, 0.0f, true));
    env->setting.timeSteps.clear();
    EXPECT_FALSE(env->setting.Apply(3, 0.0f, true));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Graphics setting : TimeStep object find failed! (0/0)"));
}

// Graphics::Change works on the one registered preset. Before there is one it logs an error and
// returns, while a weather set at that time is kept and handed to the preset that registers later.
TEST_F(LookPresetTest, TheFacadeRegistersOnePresetAndNeedsOneToChange) {
    engine::LogCapture log;
    Graphics::Change(1, 0.0f, true);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[M.GRPC] Models.Grphics's Setting object isn't exists."));
    Graphics::SetWeather(2);
    Make(true);
    EXPECT_EQ(Graphics::setting(), &env->setting);
    EXPECT_EQ(env->setting.weather, 2) << "the preset takes the facade's weather";
    Graphics::SetWeather(0);
    Graphics::Change(1, 0.0f, false);
    EXPECT_EQ(Graphics::period(), 1);
    EXPECT_EQ(Ambient(), kNightAmbient);
    // Destroying the look has to clear the registration too, or the facade would go on pointing at
    // a preset that is gone. The check comes after one more frame.
    engine::GameObject::Destroy(env->gameObject());
    engine::Engine::Step(0.0);
    EXPECT_EQ(Graphics::setting(), nullptr);
}

// A row names its kind, its target and the four key indices, and then its values, with the
// intensity first for a light. "lots" cannot be read as an intensity, so that row is dropped while
// the day's row for the same Sun still gives 1.5. A path without a file yields a null look.
TEST_F(LookPresetTest, AStadiumsLookIsBuiltFromItsFileAndAMalformedRowIsLoggedAndSkipped) {
    engine::Resources::AddText(
        "TBL/Machanism/TestLook",
        "Grid,0,0,2,0\nStep,0,0,0\nStep,0,1,1\n"
        "Ambient,-,0,0,0,0,10,20,30,255\nAmbient,-,0,0,1,0,1,2,3,255\n"
        "Light,Sun,0,0,0,0,1.5,0.5,255,255,255,255\nLight,Sun,0,0,1,0,lots,0.5,255,255,255,255\n"
        "Fog,Thick,0,0,0,0,1\n");
    engine::GameObject* park = engine::GameObject::Create("Stadium");
    engine::LogCapture log;
    engine::GameObject* look = StadiumLook::Build(park->transform(), "TBL/Machanism/TestLook");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(log.Contains("TBL/Machanism/TestLook"));
    EXPECT_TRUE(log.Contains("lots"));
    EXPECT_TRUE(log.Contains("\"Fog\" is no kind of look row"));
    engine::Light* sun = look->transform()->Find("Sun")->gameObject()->GetComponent<engine::Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->intensity, 1.5f);
    EXPECT_EQ(Ambient(), (engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(StadiumLook::Build(park->transform(), "TBL/Machanism/NoLook"), nullptr);
}

// "Glow" is looked for inside the material names, so it picks Board_Glow and leaves Board_Frame at
// 0. The intensity goes to one shader property and the colour to another, with its bytes scaled to
// the range 0 to 1. When no name contains the fragment, an error names both the fragment and the
// object.
TEST_F(LookPresetTest, TheEmissionSetterDrivesTheFirstMaterialNamedByItsFragment) {
    engine::GameObject* board = engine::GameObject::Create("Board");
    auto* renderer = board->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {std::make_shared<engine::Material>("Board_Frame"),
                                 std::make_shared<engine::Material>("Board_Glow")};
    auto* setter = board->AddComponent<Zelt::Models::Graphics_EmissionSetter>();
    setter->mtrl = "Glow";
    Graphics::Emission glow;
    glow.intensity = 2.5f;
    glow.color1 = {255, 0, 0, 255};
    setter->table.datas = {glow};
    setter->Setting(0);
    EXPECT_EQ(renderer->sharedMaterials[1]->GetFloat("_VarCont2"), 2.5f);
    EXPECT_EQ(renderer->sharedMaterials[1]->GetColor("_VarCol2"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->sharedMaterials[0]->GetFloat("_VarCont2"), 0.0f);
    setter->mtrl = "Neon";
    engine::LogCapture log;
    setter->Setting(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[M.GRPC] EmissionSetter : Material find failed! : Neon, Board"));
}

// Builds from the default path, so the expected colours and angles are tied to the shipped data
// and must change with it.
TEST_F(LookPresetTest, TheShippedParkLooksLikeDayAndFadesToNight) {
    engine::GameObject* park = engine::GameObject::Create("Stadium");
    engine::LogCapture log;
    engine::GameObject* look = StadiumLook::Build(park->transform());
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
    EXPECT_EQ(Ambient(), (engine::Color32{150, 160, 175, 255}));
    const engine::Transform* sun = look->transform()->Find("Sun");
    ASSERT_NE(sun, nullptr);
    // The rotations are compared by the angle between them, because a quaternion and its negative
    // stand for the same rotation and a comparison by component could fail.
    EXPECT_NEAR(engine::Quaternion::Angle(sun->rotation(), engine::Quaternion::Euler(50, -30, 0)), 0.0f,
                0.01f);
    const engine::Transform* glow = look->transform()->Find("NightGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->gameObject()->activeSelf()) << "the night's glow is off by day";
    ASSERT_NE(engine::RenderSettings::skybox(), nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox()->GetColor("_Tint"), (engine::Color32{128, 128, 128, 255}));
    // The preset registers in this frame; Graphics::Change needs it registered to have something
    // to act on.
    engine::Engine::Step(0.0);
    Graphics::Change(2, -1.0f, false);
    // Eight seconds, enough for the step's own fade, which the -1 above selects, to run to its
    // end.
    Steps(400);
    EXPECT_EQ(Ambient(), (engine::Color32{40, 45, 70, 255}));
    EXPECT_NEAR(engine::Quaternion::Angle(sun->rotation(), engine::Quaternion::Euler(-10, -110, 0)), 0.0f,
                0.01f);
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    EXPECT_EQ(engine::RenderSettings::skybox()->GetColor("_Tint"), (engine::Color32{40, 45, 80, 255}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "setting failed"));
}

}  // namespace

namespace {

// A call that may start a fade while every setter of the preset rests, and the light it fades.
struct WakeCase {
    // Also serves as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* event;
    // Must start a 2 s fade from 1.2 to 0.1 on the light it returns, since the test checks those
    // numbers for every case. It takes the base fixture because the derived one is declared
    // further down.
    std::function<engine::Light*(LookPresetTest&)> apply;
};

// GoogleTest finds this by argument lookup and prints the event's name in place of the raw bytes
// of the struct.
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.event; }

// The lambdas below are not members of the fixture, so the using declarations make public the
// protected pointers they need.
class LookPresetWakeTest : public LookPresetTest, public ::testing::WithParamInterface<WakeCase> {
  public:
    using LookPresetTest::env;
    using LookPresetTest::light;
    using LookPresetTest::lightSetter;
};

// Resting setters are passed by each frame; each of these must bring them back in time for the
// whole fade, frame by frame.
TEST_P(LookPresetWakeTest, ACallThatMayStartAFadeWakesTheRestingSetters) {
    Make(true);
    // Five frames with no fade under way give the setters time to come to rest; without them the
    // wake-up would not be put to the test.
    Steps(5);
    engine::Light* faded = GetParam().apply(*this);
    ASSERT_NE(faded, nullptr);
    Steps(50);
    EXPECT_NEAR(faded->intensity, 0.65f, 0.02f) << "half way after half the fade";
    Steps(49);
    EXPECT_GT(faded->intensity, 0.1f);
    Steps(2);
    EXPECT_EQ(faded->intensity, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Events, LookPresetWakeTest,
    ::testing::Values(WakeCase{"PresetStep",
                               [](LookPresetTest& t) {
                                   // The cast holds because a TEST_P body passes itself, and its
                                   // class derives from LookPresetWakeTest.
                                   auto& w = static_cast<LookPresetWakeTest&>(t);
                                   EXPECT_TRUE(w.env->setting.Apply(1, -1.0f, false));
                                   return w.light;
                               }},
                      WakeCase{"SetterCall",
                               [](LookPresetTest& t) {
                                   auto& w = static_cast<LookPresetWakeTest&>(t);
                                   // Goes straight to the setter and past the preset, so the
                                   // preset is not the one asked to start this fade.
                                   w.lightSetter->Setting(Key::MakeKey(0, 0, 1, 0), 0.0f, 2.0f);
                                   return w.light;
                               }},
                      WakeCase{"NewSearch",
                               [](LookPresetTest& t) {
                                   auto& w = static_cast<LookPresetWakeTest&>(t);
                                   // The moon has no parent and is created after the preset has
                                   // started, so it is no part of what Make set up.
                                   engine::GameObject* moon = engine::GameObject::Create("Moon");
                                   engine::Light* second = moon->AddComponent<engine::Light>();
                                   // No day was ever applied to this light, so the fade's starting
                                   // value is set by hand.
                                   second->intensity = 1.2f;
                                   auto* setter = moon->AddComponent<Zelt::Models::Graphics_LightSetter>();
                                   setter->table.datas = {LightAt(0, 1.2f), LightAt(1, 0.1f)};
                                   setter->table.key = Key(0, 0, 2, 0).key;
                                   setter->table.mask = Key::MaskKey(Key(0, 0, 2, 0));
                                   setter->Setting(Key::MakeKey(0, 0, 1, 0), 0.0f, 2.0f);
                                   engine::Engine::Step(0.0);  // a frame before the search finds it
                                   // The search comes after the fade has begun, and the setter it
                                   // finds must be run from the next frame on. The frame before it
                                   // lasts 0 s, so the full 2 s are still to come.
                                   w.env->setting.Search();
                                   return second;
                               }}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.event); });

// A sky with a rotation force has work in each frame even with no fade under way, so it must not
// be passed over like the resting setters. The angle is measured as a difference after five
// frames, which makes the starting angle irrelevant: 25 frames are 0.5 s, at 2 degrees a second 1
// degree.
TEST_F(LookPresetTest, TheSkyKeepsTurningWhileTheOtherSettersRest) {
    engine::Screen::SetFramesDrawn(true);
    engine::RenderSettings::SetSkybox(std::make_shared<engine::Material>("Sky"));
    engine::GameObject::Create("SkyBox")->AddComponent<Zelt::Models::Graphics_SkyBoxSetter>();
    Make(true);
    Graphics::SkyBox::SetRotForce(2.0f, 0.0f);
    Steps(5);
    const float before = Graphics::SkyBox::angle();
    Steps(25);
    EXPECT_NEAR(Graphics::SkyBox::angle() - before, 1.0f, 1e-3f) << "2 degrees a second for half a second";
    // The force was set through a static call and not on an object of this test, so it is put back
    // to 0 here.
    Graphics::SkyBox::SetRotForce(0.0f, 0.0f);
}

}  // namespace
