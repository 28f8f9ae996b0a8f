#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "tables/EmblemType.h"
#include "ui/UIBase.h"

class OpenEmnlemEventData;
struct EmblemData;
namespace engine {
class GameObject;
class RawImage;
class Text;
class Texture;
}  // namespace engine

// The emblem reveal box (main-registry slot OpenEmblemBoxUI, overlay depth 1010): one emblem
// with an entrance effect that a tap within its first 2.5 s skips to the still view. The close
// action lets the presentation queue go on; the back key is not taken.
class OpenEmblemBoxUI : public UIBase, public engine::Authored {
  public:
    static constexpr float skipTime = 2.5f;

    static OpenEmblemBoxUI* OpenBox(std::shared_ptr<OpenEmnlemEventData> event);
    static void CloseBox();
    static OpenEmblemBoxUI* main();
    // The emblem's large texture from "Texture/Emblem", or null.
    static std::shared_ptr<const engine::Texture> GetTexture(const EmblemData& data);

    void Init() override;
    void Apply(std::shared_ptr<OpenEmnlemEventData> event);
    void SetEmblem(const EmblemData* data);
    // Shows only the decoration effect of the emblem's layer.
    void SetEmblemDeco(EmblemType type);
    // The entrance (false) or the still view (true); the skip window restarts.
    void OnPlayStep(bool bSimple);
    void OnClickSkip();
    void OnClose();

    bool isSimple() const;
    const EmblemData* emData = nullptr;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::RawImage> texture_Emblem, texture_MoveEmblem, texture_SkipEmblem;
    engine::Handle<engine::Text> label_NewEmblem, label_Condition;
    engine::Handle<engine::GameObject> go_Step1, go_Step2;
    std::vector<engine::Handle<engine::GameObject>> go_Eff;
    std::shared_ptr<OpenEmnlemEventData> emblemInfo;
    ExpireTimer skipExpireTimer;
};
