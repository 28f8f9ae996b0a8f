#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "foundation/IState.h"
#include "screens/shop/account/EmblemBoxGroupUI.h"
#include "screens/shop/account/IAccountBoxAdjust.h"
#include "ui/UIBase.h"

class AccountInfo;
class EmblemBase;
namespace Unit {
class EmblemBaseUI;
}
namespace engine {
class Text;
}

// The emblems of one account: the worn set large, and a box per owned layer. The own account's
// emblem tab lets a layer wear another emblem; the inline list of another user is read only.
class EmblemInfoGroupUI : public UIBase, public engine::Authored, public IState, public IAccountBoxAdjust {
  public:
    void Init() override;
    void Clear() override;
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

    // Rebuilds the screen from the record; nothing without one.
    void Apply(std::shared_ptr<AccountInfo> info);
    void Adjust(AccountInfo& info) override;
    // The worn set becomes `worn`: the large emblem, the worn marks and every take-on button
    // (all hidden) redrawn.
    void Adjust(const EmblemBase& worn);
    // Every box shows the emblem's take-on button where it applies and hides the others.
    void SetButton(int emblemID);

    const std::vector<engine::Handle<EmblemBoxGroupUI>>& boxes() const { return lstEmblem; }

    std::function<void(int)> onChangeEmblem;
    std::function<void(const EmblemData&)> onClickNew;
    std::function<void()> onEnter;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetMainEmblem();
    void SetEmblemList();
    void SetSelected();
    void ClearBoxUI();

    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> boxTemplate, goRoot;
    engine::Handle<Unit::EmblemBaseUI> unit_Emblem;
    std::vector<engine::Handle<EmblemBoxGroupUI>> lstEmblem;
    std::shared_ptr<AccountInfo> accBase;
};
