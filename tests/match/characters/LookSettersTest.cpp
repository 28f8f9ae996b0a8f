#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LightProbes.h"
#include "engine/LightmapSettings.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/ReflectionProbe.h"
#include "engine/RenderSettings.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "match/characters/GraphicsRecords.h"
#include "match/characters/Graphics_ActionSetter.h"
#include "match/characters/Graphics_ActiveSetter.h"
#include "match/characters/Graphics_ShadowSetter.h"
#include "match/characters/Graphics_SkyBoxSetter.h"
#include "match/characters/Graphics_SwapLight.h"
#include "match/characters/ShadowObject.h"
#include "tests/support/World.h"

namespace {

using Zelt::Models::Graphics;
using Key = Graphics::EnvKey;

// Each table varies by period alone: period 0 is the day, period 1 the night.
template <typename Table>
void ByPeriod(Table& table) {
    table.key = Key(0, 0, 2, 0).key;
    table.mask = Key::MaskKey(Key(0, 0, 2, 0));
}
constexpr int kDay = 0;
const int kNight = Key::MakeKey(0, 0, 1, 0);

class LookSettersTest : public testsupport::WorldTest {
  protected:
    // Frames of an eighth of a second: fades of 1 s end on the eighth, exactly.
    static void Steps(Graphics::EnvSetter& setter, int n) {
        for (int i = 0; i < n; ++i) setter.Changing(0.125f);
    }
    static std::shared_ptr<engine::Texture> Cube(const char* name) {
        auto map = std::make_shared<engine::Texture>(name, 1, 1);
        map->SetCubemap(true);
        engine::Texture::Register(map);
        return map;
    }
};

TEST_F(LookSettersTest, TheSkyTurnsByItsSpeedOrStandsAtItsAngleAndCrossFadesItsCubemaps) {
    engine::Screen::SetFramesDrawn(true);  // the sky's material is what a drawn frame shows
    engine::RenderSettings::SetSkybox(std::make_shared<engine::Material>("Sky"));
    // A still sky takes the angle, brought once into range.
    Graphics::SkyBox::SetRotForce(0.0f, 400.0f);
    EXPECT_FLOAT_EQ(Graphics::SkyBox::angle(), 40.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::skybox()->GetFloat("_Rotation"), 40.0f);

    auto sunny = Cube("Sky/Sunny"), starry = Cube("Sky/Starry");
    engine::GameObject* go = engine::GameObject::Create("SkyBox");
    auto* setter = go->AddComponent<Zelt::Models::Graphics_SkyBoxSetter>();
    engine::Engine::Step(0.0);  // starts: the scene's sky becomes the setter's own copy
    engine::Material* sky = engine::RenderSettings::skybox().get();
    ASSERT_NE(sky, nullptr);
    Graphics::SkyBox day, night;
    day.force = 2.0f;
    day.tintColor = {128, 128, 128, 255};
    day.cubemapPath = "Sky/Sunny.png";
    night.key = kNight;
    night.force = 2.0f;
    night.tintColor = {40, 40, 80, 255};
    night.cubemapPath = "Sky/Starry";
    setter->table.datas = {day, night};
    ByPeriod(setter->table);

    setter->Setting(kDay);
    EXPECT_EQ(sky->GetTexture("_Tex"), sunny);
    EXPECT_EQ(sky->GetFloat("_Blend"), 0.0f);
    Steps(*setter, 4);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 41.0f) << "2 degrees a second for half a second";

    setter->Setting(kNight, 0.0f, 1.0f);
    EXPECT_TRUE(setter->cubeBlend);
    EXPECT_EQ(sky->GetTexture("_Tex"), starry);
    EXPECT_EQ(sky->GetTexture("_SubTex1"), sunny);
    EXPECT_EQ(sky->GetFloat("_Blend"), 1.0f);
    Steps(*setter, 2);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 0.75f);
    EXPECT_EQ(setter->tmpData.cubemapPath, "Sky/Sunny") << "the start's map for the fade's first half";
    Steps(*setter, 3);
    EXPECT_EQ(setter->tmpData.cubemapPath, "Sky/Starry");
    Steps(*setter, 3);
    EXPECT_EQ(sky->GetFloat("_Blend"), 0.0f);
    EXPECT_EQ(sky->GetColor("_Tint"), (engine::Color32{40, 40, 80, 255}));
}

TEST_F(LookSettersTest, AnActiveSetterSwitchesHalfWayThroughItsChangeTime) {
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    auto* setter = glow->AddComponent<Zelt::Models::Graphics_ActiveSetter>();
    Graphics::Active day, night;
    day.inactive = true;
    night.key = kNight;
    setter->table.datas = {day, night};
    ByPeriod(setter->table);
    setter->Setting(kDay);
    EXPECT_FALSE(glow->activeSelf());
    setter->Setting(kNight, 0.0f, 1.0f);
    Steps(*setter, 3);
    EXPECT_FALSE(glow->activeSelf()) << "the old state until half the time has passed";
    Steps(*setter, 2);
    EXPECT_TRUE(glow->activeSelf());
    // A key with no record changes nothing.
    setter->Setting(Key::MakeKey(0, 0, 5, 0));
    EXPECT_TRUE(glow->activeSelf());

    // The renderer's shadows instead of the object.
    engine::GameObject* stand = engine::GameObject::Create("Stand");
    auto* renderer = stand->AddComponent<engine::MeshRenderer>();
    auto* shadows = stand->AddComponent<Zelt::Models::Graphics_ActiveSetter>();
    shadows->actType = Zelt::Models::Graphics_ActiveSetter::ActiveType::ReceiveShadows;
    shadows->table.datas = {day, night};
    ByPeriod(shadows->table);
    shadows->Setting(kDay);
    EXPECT_FALSE(renderer->receiveShadows);
    EXPECT_TRUE(stand->activeSelf());
    shadows->changeImmediately = true;
    shadows->Setting(kNight, 0.0f, 1.0f);
    EXPECT_TRUE(renderer->receiveShadows);
}

TEST_F(LookSettersTest, ShadowPlanesFadeToTheTablesColourAndToWhiteBeforeGoingOff) {
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    auto* renderer = plane->AddComponent<engine::MeshRenderer>();
    const auto shared = std::make_shared<engine::Material>("Shadow");
    renderer->sharedMaterials = {shared};
    auto* active = plane->AddComponent<Zelt::Models::Graphics_ActiveSetter>();
    active->actType = Zelt::Models::Graphics_ActiveSetter::ActiveType::Shadow;
    engine::GameObject* shadowGo = engine::GameObject::Create("Shadow");
    auto* shadow = shadowGo->AddComponent<Zelt::Models::Graphics_ShadowSetter>();
    engine::Engine::Step(0.0);
    ASSERT_EQ(Zelt::Models::Graphics_ShadowSetter::objList().size(), 1u);
    EXPECT_NE(renderer->sharedMaterials[0], shared) << "the running plane fades its own copy";

    Graphics::ShadowData day, night;
    day.color = {100, 100, 100, 255};
    night.key = kNight;
    night.color = {200, 200, 200, 255};
    shadow->table.datas = {day, night};
    ByPeriod(shadow->table);
    shadow->Setting(kDay);
    engine::Material* own = renderer->sharedMaterials[0].get();
    EXPECT_EQ(own->GetColor("_MainCol"), (engine::Color32{100, 100, 100, 255}));
    shadow->Setting(kNight, 0.0f, 1.0f);
    Steps(*shadow, 4);
    EXPECT_EQ(own->GetColor("_MainCol"), (engine::Color32{150, 150, 150, 255}));
    Steps(*shadow, 4);
    EXPECT_EQ(own->GetColor("_MainCol"), (engine::Color32{200, 200, 200, 255}));

    auto* obj = dynamic_cast<Zelt::Models::ShadowObject*>(active->actObject());
    ASSERT_NE(obj, nullptr);
    obj->SetActive(false, 1.0f);
    Steps(*shadow, 8);
    EXPECT_EQ(own->GetColor("_MainCol"), (engine::Color32{255, 255, 255, 255}));
    EXPECT_TRUE(plane->activeSelf()) << "still on at the fade's last frame";
    Steps(*shadow, 1);
    EXPECT_FALSE(plane->activeSelf());

    engine::GameObject::Destroy(plane);
    engine::Engine::Step(0.0);
    EXPECT_TRUE(Zelt::Models::Graphics_ShadowSetter::objList().empty()) << "a gone plane is unregistered";
}

TEST_F(LookSettersTest, AnActionRunsAtOnceOrHalfWayThroughItsChangeTime) {
    engine::GameObject* go = engine::GameObject::Create("Fireworks");
    auto* setter = go->AddComponent<Zelt::Models::Graphics_ActionSetter>();
    int launched = 0;
    Graphics::Action night;
    night.key = kNight;
    night.onAction.Set([&] { ++launched; });
    EXPECT_EQ(night.onAction.count(), 1);
    setter->table.datas = {night};
    ByPeriod(setter->table);
    setter->Setting(kNight);
    EXPECT_EQ(launched, 1);
    setter->Setting(kNight, 0.0f, 1.0f);
    Steps(*setter, 4);
    EXPECT_EQ(launched, 1) << "half the time has passed, not more";
    Steps(*setter, 1);
    EXPECT_EQ(launched, 2);
    Steps(*setter, 10);
    EXPECT_EQ(launched, 2) << "once per change";
    engine::LogCapture log;
    setter->Setting(kDay);
    EXPECT_TRUE(log.Contains("[M.GRPC] Action setting failed! name(Fireworks), key(00000000)"));
}

TEST_F(LookSettersTest, TheSwapLightTradesTheBrightBakedLightingForTheDarkSetAndBack) {
    const auto brightMap = std::make_shared<engine::Texture>("Bright", 1, 1);
    const auto darkMap = std::make_shared<engine::Texture>("Dark", 1, 1);
    const auto darkDir = std::make_shared<engine::Texture>("DarkDir", 1, 1);
    engine::LightmapSettings::SetLightmaps({{brightMap, nullptr}});
    engine::GameObject* go = engine::GameObject::Create("Lighting");
    auto* probe = go->AddComponent<engine::ReflectionProbe>();
    auto* swap = go->AddComponent<Zelt::Models::Graphics_SwapLight>();
    swap->lightMap = {darkMap};
    swap->dir = {darkDir};
    swap->lightProbe = {std::make_shared<engine::LightProbes>("Day"),
                        std::make_shared<engine::LightProbes>("Night")};
    swap->reflectionProbe = {Cube("Probe/Day"), Cube("Probe/Night")};
    swap->probeComponent = probe;
    engine::Engine::Step(0.0);
    swap->SwapLightmapData();
    EXPECT_TRUE(swap->swapLight);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor, darkMap);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapDir, darkDir);
    EXPECT_EQ(engine::LightmapSettings::lightProbes()->name, "Night");
    EXPECT_EQ(probe->customBakedTexture, swap->reflectionProbe[1]);
    swap->SwapLightmapData();
    EXPECT_FALSE(swap->swapLight);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor, brightMap);
    EXPECT_EQ(engine::LightmapSettings::lightProbes()->name, "Day");
    EXPECT_EQ(probe->customBakedTexture, swap->reflectionProbe[0]);
}

}  // namespace

// A sky that turns while no frames are drawn must end, once they are, in the state it would have
// reached had every frame been drawn: the same angle, the same value in every material it turned,
// the same angle read back by a fade and copied into a new scene sky. Steps: 't' a frame of a
// quarter second, 'g' a fade reads the sky back, 'r' the scene gets a new sky, 's' the sky stops
// at 10 degrees, 'm' it moves again, 'c' a sky setter starts on a copy of the scene's sky, '|'
// frames are drawn from here on. Each
// case ends on a drawn frame.
struct SkyRun {
    std::vector<float> read;
    std::vector<float> rotations;  // of every sky, in the order they came
    float angle = 0.0f;
};

SkyRun TurnSky(std::string_view steps, bool drawnThroughout) {
    engine::Screen::SetFramesDrawn(drawnThroughout);
    std::vector<std::shared_ptr<engine::Material>> skies{std::make_shared<engine::Material>("Sky")};
    engine::RenderSettings::SetSkybox(skies.back());
    Graphics::SkyBox::SetRotForce(0.0f, 0.0f);
    Graphics::SkyBox::SetRotForce(3.7f, 0.0f);
    SkyRun run;
    for (char step : steps) {
        switch (step) {
            case 't':
                Graphics::SkyBox::SetRotation(0.25f);
                break;
            case 'g': {
                Graphics::SkyBox seen;
                Graphics::SkyBox::Get(engine::RenderSettings::skybox().get(), seen);
                run.read.push_back(seen.rotation);
                break;
            }
            case 'r':
                skies.push_back(std::make_shared<engine::Material>("Sky"));
                engine::RenderSettings::SetSkybox(skies.back());
                break;
            case 's':
                Graphics::SkyBox::SetRotForce(0.0f, 10.0f);
                break;
            case 'm':
                Graphics::SkyBox::SetRotForce(3.7f, 0.0f);
                break;
            case 'c':
                engine::GameObject::Create("SkyBox")->AddComponent<Zelt::Models::Graphics_SkyBoxSetter>();
                engine::Engine::Step(0.0);
                skies.push_back(engine::RenderSettings::skybox());
                break;
            case '|':
                engine::Screen::SetFramesDrawn(true);
                break;
        }
    }
    for (const auto& sky : skies) run.rotations.push_back(sky->GetFloat("_Rotation"));
    run.angle = Graphics::SkyBox::angle();
    engine::Screen::SetFramesDrawn(false);
    return run;
}

TEST_F(LookSettersTest, ASkyTurnedWithoutDrawnFramesEndsAsOneTurnedInDrawnFrames) {
    const char* cases[] = {
        "tttt|t",          // the first drawn frame writes what was owed
        "tttt|s",          // stopped in the first drawn frame
        "ttgtt|t",         // a fade reads the angle back while undrawn
        "ttrtt|t",         // a new sky: the old one keeps its last angle
        "ttrr|t",          // a sky that never turned keeps none
        "ttst|tt",         // stopped while undrawn
        "ttsm|t",          // stopped and moving again
        "ttcttg|t",        // a copy of the scene's sky takes its angle
        "tttttttttttt|t",  // past a whole turn
    };
    for (const char* steps : cases) {
        const SkyRun drawn = TurnSky(steps, true);
        const SkyRun undrawn = TurnSky(steps, false);
        EXPECT_EQ(undrawn.read, drawn.read) << steps;
        EXPECT_EQ(undrawn.rotations, drawn.rotations) << steps;
        EXPECT_EQ(undrawn.angle, drawn.angle) << steps;
    }
    // Bit for bit, frame for frame: the undrawn frames wrote nothing until drawing turned on.
    engine::Screen::SetFramesDrawn(false);
    auto sky = std::make_shared<engine::Material>("Sky");
    engine::RenderSettings::SetSkybox(sky);
    Graphics::SkyBox::SetRotForce(0.0f, 0.0f);
    Graphics::SkyBox::SetRotForce(3.7f, 0.0f);
    Graphics::SkyBox::SetRotation(0.25f);
    EXPECT_EQ(sky->GetFloat("_Rotation"), 0.0f);
    EXPECT_NE(Graphics::SkyBox::angle(), 0.0f);
}
