#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

class AtlasImage;
class PlayerBase;
struct PlayerCostumeData;
namespace engine {
class RawImage;
class ScrollRect;
class Text;
class Texture;
}  // namespace engine

// The player's profile over the detail popup: the illustration of the worn costume, the grade,
// age and job, height and weight, and the biography, which scrolls up by itself until the reader
// touches it or it has shown its end. One at a time; the statics reach it.
class PlayerInfoPopupUI : public UIBase, public engine::Authored {
  public:
    static PlayerInfoPopupUI* Open(std::shared_ptr<PlayerBase> pData);
    static PlayerInfoPopupUI* uiBox() { return uiBox_.get(); }

    bool Shuts() override;
    void OnClose() { SetActive(false); }
    // Fills the popup only when the player's grade and costume rows exist; the scroll view goes
    // back to its start in any case, and the biography scrolls by itself again.
    void Apply(const std::shared_ptr<PlayerBase>& pBase);
    static std::shared_ptr<const engine::Texture> GetCharImg(const PlayerCostumeData& costumeData);
    // Half a unit up a frame while isAuto is set; ends when it is cleared or the text fits.
    engine::Routine MoveAutoScroll();
    void OnEndScroll() { isAuto = false; }

    bool isAuto = false;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::RawImage> texture_Player;
    engine::Handle<AtlasImage> img_Grade;
    engine::Handle<engine::Text> label_Exit, label_Name, label_Info, label_Desc;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<PlayerInfoPopupUI> uiBox_;
};
