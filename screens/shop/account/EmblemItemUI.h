#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

struct EmblemData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace Zelt::UI {
class UITexture;
}

// One owned emblem in a layer box: its small picture, the worn mark, the new icon, the take-on
// button and the unlock condition as a tooltip.
class EmblemItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // Shows the row (a missing row keeps the last one) at its column of four; worn mark and
    // take-on button cleared; the new icon when `isNew`.
    void Apply(const EmblemData* row, int column, bool isNew);
    // UpRight for the first two columns, UpLeft for the last two.
    static ToolTipUI::AlignType GetAlign(int column);
    void OnPressTooltip();
    // Passes the id on; a new emblem loses its icon and is passed to onClickNew once.
    void OnClickItem();
    void OnClickChangeEmblem();
    void SetButton(bool active);
    void SetSelected(bool selected);

    const EmblemData* data() const { return data_; }
    bool isSelect() const { return isSelect_; }
    bool isNew() const;
    bool isButtonShown() const;
    ToolTipUI* tooltip() const;

    std::function<void(int)> onClickItem, onChangeEmblem;
    std::function<void(const EmblemData&)> onClickNew;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void SetTooltip(const EmblemData& row, int column);

    const EmblemData* data_ = nullptr;
    bool isSelect_ = false;
    engine::Handle<Zelt::UI::UITexture> texture_Emblem;
    engine::Handle<engine::GameObject> img_select, btn_Change, tooltipRoot, notiIcon;
    engine::Handle<engine::Text> label_Change;
    engine::Handle<ToolTipUI> uiTooltip;
};
