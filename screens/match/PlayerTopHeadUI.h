#pragma once
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "match/core/IGameStateUI.h"
#include "match/presentation/SkillInfo.h"
#include "ui/UIBase.h"

class GameObjectPool;
namespace engine {
class RawImage;
class Slider;
class Text;
}  // namespace engine
namespace Match {
class Player;
}

// The tags over the pitcher and the batter while the batter waits for the pitch: each a stamina
// tag (name, level, grade and, for the device user's players, a bar that drains second by second),
// and a queue of banners for the user's own skills that fire, one showing at a time.
class PlayerTopHeadUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // One player's stamina tag.
    struct StaminaUI {
        engine::Handle<engine::GameObject> go_Stamina, goSlider;
        engine::Handle<engine::Slider> slider_Stamina;
        engine::Handle<engine::Text> label_StaminaRate, label_Level, label_Name;
        engine::Handle<engine::RawImage> tex_Grade;
        const Match::Player* player = nullptr;
        float stamina = 0.0f, maxStamina = 0.0f, consumeStamina = 0.0f;
        float timer = 0.0f;  // seconds to the next drain

        static constexpr float kLocalScale = 1.2f;
        static constexpr float kOtherScale = 0.9f;

        // Nothing without a player: the player's name, level, grade and stamina, at the user's
        // scale or the other side's.
        void Apply(const Match::Player* shown);
        void SetActive(bool value);
        bool isActive() const;
        // At the player's head on the screen; the user's bar drains by its per-second cost.
        void Refresh(float deltaTime);
        void SetStamina();
        void SetGrade();
        void Reset() { player = nullptr; }
        bool isMyPlayer() const;
        void Fields(engine::FieldVisitor& v);
    };

    // The banner queue of the user's skills.
    struct SkillEffectUI {
        // A banner without the skills' banner animation (a plain template) shows this long.
        static constexpr float kBannerSeconds = 2.0f;
        static constexpr int kPoolSize = 5;
        static constexpr int kPoolStep = 10;

        struct Banner {
            engine::Handle<engine::GameObject> item;
            SkillInfo info;
            float shown = 0.0f;
        };

        std::function<void()> onStaminaUI;
        engine::Handle<engine::GameObject> go_root, go_SkillEffect;
        engine::Handle<GameObjectPool> goPool;
        std::map<std::string, std::vector<Banner>> dicItems;
        std::deque<SkillInfo> lstInfos;
        bool isSkill = false;

        void Init(PlayerTopHeadUI& owner);
        void Clear();
        // The other side's skills are dropped; the first of a quiet queue shows at once.
        void Apply(const SkillInfo& info);
        void SetEffect(engine::GameObject* item, const SkillInfo& info);
        // Every banner at its player's head, smaller further from the camera.
        void Refresh(float deltaTime);
        // The banner's record leaves the queue; the same banner shows the next one, or it goes back
        // to the pool and the stamina tags may come back.
        void OnEffectComplete(engine::GameObject* item);
        void Fields(engine::FieldVisitor& v);
    };

    void Init() override;
    void Clear() override;
    bool isSkill() const { return skillEffectUI.isSkill; }

    // Shown in Ready2Hit and from ThrowDirecting to HitDirectingEnd.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    void OnSkillEffectUI(const std::vector<std::any>& args);
    void OnStaminaUI();
    void OnRefreshStamina(const std::vector<std::any>& args);

    // The device user's side plays the player.
    static bool IsMyPlayer(const Match::Player* player);
    // A banner's x and y scale at that distance from the camera: unchanged up to 5, then
    // max(1 - 0.05 distance, 0.5).
    static float BannerScale(float distance, float current);

    SkillEffectUI skillEffectUI;
    StaminaUI staminaUI_P, staminaUI_B;
    GameStateType state = GameStateType::None;

    void Fields(engine::FieldVisitor& v) override;
};
