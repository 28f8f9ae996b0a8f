/*
 * Keeps colours and text effects in per-thread lists that are searched by id. Each static call
 * reaches the lists through Inst(), which builds the instance on first use, so no set-up call is
 * needed. Adding appends without looking for the id, and deleting removes one entry, so a repeated
 * id uncovers its next entry. Lookups hand out pointers into the lists, which an add, a delete or
 * Destroy can leave dangling.
 */
#include "ui/OptionRegister.h"

#include <algorithm>

#include "foundation/Singleton.h"

namespace Zelt::UI {

namespace {

// The result points at the vector's own element, or is null when the id is absent. Read it at once
// rather than keeping it.
template <typename T>
const T* First(const std::vector<T>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const T& d) { return d.ID == id; });
    return it == list.end() ? nullptr : &*it;
}

// Later entries move down one place, so indexes taken before a delete may name another entry. An
// unknown id changes nothing.
template <typename T>
void EraseFirst(std::vector<T>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const T& d) { return d.ID == id; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

OptionRegister& OptionRegister::Inst() {
    return Singleton<OptionRegister>::Inst([] { return new OptionRegister(); });
}

void OptionRegister::AddColor(int id, engine::Color color) {
    Inst().mColorList.push_back({id, color, UIColor(color)});
}

void OptionRegister::DelColor(int id) { EraseFirst(Inst().mColorList, id); }

const OptionRegister::ColorData* OptionRegister::GetColorData(int id) { return First(Inst().mColorList, id); }

const OptionRegister::ColorData* OptionRegister::GetColorDataByIndex(int index) {
    // Checked as a signed int before the cast, because -1 as size_t would become a huge index.
    if (index < 0 || index >= colorSize()) return nullptr;
    return &Inst().mColorList[static_cast<size_t>(index)];
}

engine::Color OptionRegister::GetColor(int id) {
    const ColorData* data = GetColorData(id);
    return data ? data->color : engine::Color::white();
}

void OptionRegister::AddEffect(int id, TextEffect effectType, engine::Color color, int x, int y,
                               bool bGraphicAlpha) {
    EffectData data;
    data.ID = id;
    data.color = color;
    data.uiColor = UIColor(color);
    data.effectType = effectType;
    data.distance = {static_cast<float>(x), static_cast<float>(y)};
    data.isGraphicAlpha = bGraphicAlpha;
    Inst().mEffectList.push_back(data);
}

void OptionRegister::DelEffect(int id) { EraseFirst(Inst().mEffectList, id); }

const OptionRegister::EffectData* OptionRegister::GetEffect(int id) { return First(Inst().mEffectList, id); }

// The instance itself stays, so entries can be added again afterwards.
void OptionRegister::Destroy() {
    OptionRegister& r = Inst();
    r.mFontList.clear();
    r.mColorList.clear();
    r.mEffectList.clear();
}

}  // namespace Zelt::UI
