#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A bubble with an arrow pointing at a target object from one of eight sides, showing a text or
// a custom content panel. Tooltips live under the shared tooltip panel (overlay slot ToolTipUI,
// depth 911), are made hidden, follow the target's screen position while shown and hide at the
// next touch anywhere or the back key.
class ToolTipUI : public UIBase, public engine::Authored {
  public:
    enum class AlignType {
        DownRight,
        DownCenter,
        DownLeft,
        CenterRight,
        CenterLeft,
        UpRight,
        UpCenter,
        UpLeft,
        Max
    };
    static constexpr std::array<std::string_view, 9> AlignTypeNames{"DownRight",   "DownCenter", "DownLeft",
                                                                    "CenterRight", "CenterLeft", "UpRight",
                                                                    "UpCenter",    "UpLeft",     "Max"};

    // A new hidden tooltip on the target, or null when the shared panel or the clone cannot be made.
    static ToolTipUI* Init(engine::GameObject* root, UIResc uiObject, AlignType type, bool w, float fit);
    static ToolTipUI* Init(engine::GameObject* root, const std::string& stringNo, AlignType type, bool w,
                           float fit);
    static ToolTipUI* Init(engine::GameObject* root, int stringNo, AlignType type, bool w, float fit);
    static ToolTipUI* Init(engine::Component* root, const std::string& stringNo, AlignType type, bool w,
                           float fit);
    static ToolTipUI* Init(engine::Component* root, int stringNo, AlignType type, bool w, float fit);

    void Apply(engine::GameObject* root, UIResc uiObject, AlignType type, bool w, float fit);
    void Apply(engine::GameObject* root, const std::string& text, AlignType type, bool w, float fit);
    void Apply(engine::GameObject* root, int stringID, AlignType type, bool w, float fit);
    void Adjust(const std::string& text, AlignType type);
    void SetDesc(const std::string& text);
    void SetDesc(int stringNo);
    void SetPivot();
    void SetAnchor() { SetPivot(); }
    void SetLocation();
    void Resize();
    float GetPivot_AxiyX() const;
    float GetPivot_AxiyY() const;
    // Shows and places the tooltip.
    void Active();
    void OnPressedToolTip() { Active(); }
    void Close();
    void OnReleaseToolTip() { Close(); }
    void Destory();

    AlignType align = AlignType::DownCenter;
    bool isRefresh = false;
    bool bWorld = false;
    float x = 23.0f;
    float y = 2.0f;
    float z = 0.0f;
    engine::GameObject* tooltipRoot() const { return tooltipRoot_.get(); }
    engine::RectTransform* background() const;
    engine::Image* arrow() const { return sprite_Arrow.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    static ToolTipUI* Make();
    void Target(engine::GameObject* root, AlignType type, bool w, float fit);

    engine::Handle<engine::RectTransform> pivotRoot;
    engine::Handle<engine::Text> label_Desc;
    engine::Handle<engine::Image> sprite_BG;
    engine::Handle<engine::Image> sprite_Arrow;
    engine::Handle<engine::GameObject> tooltipRoot_;
};
