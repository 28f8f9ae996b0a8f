#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

struct SkillListData;
namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

// One skill of the player in the detail popup: icon, name and description, marked New (comes
// with the next level) or Next (replaces the skill above it).
class PlayerDetailSkillItemUI : public UIBase, public engine::Authored {
  public:
    // Both marks hidden; nothing for no data.
    void Apply(const SkillListData* data, int index);
    // New for an added skill, Next for one that replaces another.
    void SetNewBGColor(bool isAdd, int index);

    engine::Handle<engine::Image> img_BG;
    engine::Handle<engine::GameObject> go_New, go_Next;
    engine::Handle<engine::Text> label_SkillName, label_SkillDesc;
    engine::Handle<engine::RawImage> txt_SkillIcon;
    const SkillListData* skillData = nullptr;

    void Fields(engine::FieldVisitor& v) override;
};
