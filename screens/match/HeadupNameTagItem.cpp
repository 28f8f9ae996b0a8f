#include "screens/match/HeadupNameTagItem.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "match/characters/Player.h"
#include "model/PlayerBase.h"
#include "ui/ColorRegister.h"

namespace {

constexpr int kMyColor = 303;
constexpr int kOtherColor = 203;

void Swap(engine::Renderer* renderer, std::shared_ptr<engine::Material> material) {
    if (!renderer || !material) return;
    renderer->sharedMaterials.assign(1, std::move(material));
}

}  // namespace

void HeadupNameTagItem::Apply(const Match::Player* shown, bool isMyTeam) {
    if (!shown) return;
    player = shown;
    position = shown->actorPosition();
    SetText(isMyTeam);
}

void HeadupNameTagItem::SetText(bool isMyTeam) {
    if (!player || !text_Name || !text_Level) return;
    text_Level->text = player->playerBase ? fmt::format("{0}", player->playerBase->level) : std::string();
    text_Name->text = player->name();
    text_Name->color = ColorRegister::GetColor(isMyTeam ? kMyColor : kOtherColor);
}

void HeadupNameTagItem::SetGradeColor(std::shared_ptr<engine::Material> material) {
    Swap(material_Grade.get(), std::move(material));
}

void HeadupNameTagItem::SetNameBG(std::shared_ptr<engine::Material> material) {
    Swap(material_NameBG.get(), std::move(material));
}

void HeadupNameTagItem::LateUpdate() {
    // Only a drawn frame shows which way a tag faces; the turn it owes is made once frames are,
    // and until then the tag is off the late walk.
    if (!engine::Screen::framesDrawn()) return engine::Screen::LateUpdateOnceDrawn(*this);
    engine::Camera* camera = eye.get();
    if (!camera) return;
    const engine::Transform& eye = *camera->transform();
    engine::Transform& self = *transform();
    const Turn seen{eye.rotation(),
                    self.parent() ? self.parent()->rotation() : engine::Quaternion::identity(),
                    self.localRotation(), self.position()};
    // Compared bit for bit: a sign of zero could turn the tag another way in its last bits.
    if (lastTurn_ && std::memcmp(&*lastTurn_, &seen, sizeof(Turn)) == 0) return;
    self.LookAt(seen.at - eye.forward(), eye.up());
    lastTurn_ = seen;
    lastTurn_->local = self.localRotation();
}

void HeadupNameTagItem::Fields(engine::FieldVisitor& v) {
    v.Ref("text_Name", text_Name);
    v.Ref("text_Level", text_Level);
    v.Ref("material_Grade", material_Grade);
    v.Ref("material_NameBG", material_NameBG);
}
