/*
 * Holds the palette in static lists shared by all callers. Initialize empties them before loading;
 * Load and LoadSkinColor only append, so without Destroy first, old entries stay in front and win
 * over new ones with the same id.
 */
#include "ui/ColorRegister.h"

#include "ui/ContentsColorTBL.h"

namespace {

void Append(const ContentsColorTBL::ColorGroup* group) {
    if (!group) return;
    for (const auto& [tid, row] : *group) ColorRegister::SetColor(tid, row.color);
}

}  // namespace

std::vector<ColorRegister::ColorData>& ColorRegister::colors() {
    static std::vector<ColorData> list;
    return list;
}

std::vector<ColorRegister::EffectData>& ColorRegister::effects() {
    static std::vector<EffectData> list;
    return list;
}

std::vector<std::string>& ColorRegister::fonts() {
    static std::vector<std::string> list;
    return list;
}

void ColorRegister::Initialize(int skinTID) {
    Destroy();
    Load(skinTID);
}

void ColorRegister::Destroy() {
    fonts().clear();
    colors().clear();
    effects().clear();
}

void ColorRegister::LoadSkinColor(int skinNo) {
    // Group 0 is loaded for every skin, so a skinNo of 0 or below leaves just the defaults.
    Append(ContentsColorTBL::GetDicData(0));
    if (skinNo <= 0) return;
    const ContentsColorTBL::ColorGroup* skin = ContentsColorTBL::GetDicData(skinNo);
    // Leaving before SetCurrent keeps the table's current group as it was.
    if (!skin) return;
    ContentsColorTBL::SetCurrent(skinNo);
    Append(skin);
}

// Appending may move the vector's storage, so pointers from GetColorData or GetColorByIndex must
// not be kept across this call.
void ColorRegister::SetColor(int id, engine::Color color) { colors().push_back({id, color}); }

engine::Color ColorRegister::GetColor(int id) {
    const ColorData* data = GetColorData(id);
    return data ? data->color : engine::Color::white();
}

const ColorRegister::ColorData* ColorRegister::GetColorData(int id) {
    for (const ColorData& data : colors()) {
        if (data.ID == id) return &data;
    }
    return nullptr;
}

const ColorRegister::ColorData* ColorRegister::GetColorByIndex(int index) {
    return index >= 0 && index < colorSize() ? &colors()[static_cast<size_t>(index)] : nullptr;
}

const ColorRegister::EffectData* ColorRegister::GetEffectData(int id) {
    for (const EffectData& data : effects()) {
        if (data.ID == id) return &data;
    }
    return nullptr;
}

const std::string* ColorRegister::GetFont(int fontType) {
    // Both limits count: with one font in the list index 1 gives null, and with three index 2 is
    // still refused.
    if (fontType < 0 || fontType > 1 || fontType >= static_cast<int>(fonts().size())) return nullptr;
    return &fonts()[static_cast<size_t>(fontType)];
}
