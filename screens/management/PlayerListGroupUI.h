#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;
class PlayerBase;
class RosterListItem;
class RosterSetInfo;
namespace engine {
class Dropdown;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// The roster screen's left half: the roster dropdown, the shown roster's players as a list, and
// the selected player's block (name, level, slot and position, position marks, the token gauge
// towards the next level, the detail and costume buttons). It reads the screen state and passes
// touches up; it changes nothing itself.
class PlayerListGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // The list made anew.
    void Apply(const RosterSetInfo& setInfo);
    // The list's items reused.
    void Adjust(const RosterSetInfo& setInfo);

    void OnClickFilter();
    void OnClickDetailPopup();
    void OnClickCostume();
    void OnClickItem(const std::shared_ptr<PlayerBase>& pb);
    // The card of the first item with that player id, or null.
    std::shared_ptr<PlayerBase> SetFindPlayerBase(int playerTID) const;
    bool IsMaxLevel() const;
    bool IsPosition() const;

    std::shared_ptr<PlayerBase> selectPB;
    int rosterNo = 0;
    std::vector<std::shared_ptr<PlayerBase>> lstRoster;
    std::vector<engine::Handle<RosterListItem>> lstItem;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem, onClickDetailPopup, onClickCostume;
    std::function<void(int)> onClickFilter;

    engine::Handle<engine::Dropdown> dropDown;
    engine::Handle<engine::GameObject> goRoot, positionGroup, btn_Info;
    engine::Handle<engine::Text> label_Name, label_Lv, label_Position, label_Piece, label_Costume;
    engine::Handle<AtlasImage> img_NameBG, img_fill;
    engine::Handle<engine::Slider> PicesSlider;
    std::vector<engine::Handle<engine::GameObject>> positionMark;  // mark i for position i + 1

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Keep(const RosterSetInfo& setInfo);
    void SetList();
    void SetItemAdjust();
    void SetLabel();
    void SetSlider();
    void SetPosition();
    void SetNameBGColor();
    void SetPositionMark();
    void SetBtnPosition();
};
