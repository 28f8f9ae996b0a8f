/*
 * Converts shader rows of two layouts into the current slots, writes such rows to materials, and
 * keeps the thread's look preset. A table is opened first, and the converter it returns then fits
 * each group of a row to the current slots. The preset side is a thin front: calls check that a
 * preset is registered and pass on to it, while quality and weather are also remembered here so
 * that they outlive any one preset. A usual order is Register, Search, then Change.
 */
#include "match/characters/Graphics.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/Material.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "match/characters/EnvSetting.h"
#include "startup/Resource.h"
#include "tables/TableReader.h"

namespace Zelt::Models {
namespace {

template <typename T>
bool Copy(const std::vector<T>& oldData, std::vector<T>& cvtData, size_t count) {
    // The exact count is required, so a group of another layout is refused before the output is
    // touched.
    if (oldData.size() != count) return false;
    cvtData = oldData;
    return true;
}

// Slots 0-2 as they were, the default in the new slot 3, then the rest one place on.
template <typename T>
bool InsertSlot3(const std::vector<T>& oldData, std::vector<T>& cvtData, const T& defData) {
    // This check also guards the fixed indexes 0 to 6 used below.
    if (oldData.size() != 7) return false;
    cvtData = {oldData[0], oldData[1], oldData[2], defData, oldData[3], oldData[4], oldData[5], oldData[6]};
    return true;
}

}  // namespace

bool Graphics::Shader::ConvertShaderTexture(const std::vector<std::string>& oldData,
                                            std::vector<std::string>& cvtData, const std::string&) const {
    return Copy(oldData, cvtData, 8);
}
bool Graphics::Shader::ConvertShaderColor(const std::vector<int>& oldData, std::vector<int>& cvtData,
                                          int) const {
    return Copy(oldData, cvtData, 8);
}
bool Graphics::Shader::ConvertShaderValue(const std::vector<float>& oldData, std::vector<float>& cvtData,
                                          float) const {
    return Copy(oldData, cvtData, 18);
}

bool Graphics::ShaderV000::ConvertShaderTexture(const std::vector<std::string>& oldData,
                                                std::vector<std::string>& cvtData,
                                                const std::string& defData) const {
    return InsertSlot3(oldData, cvtData, defData);
}
bool Graphics::ShaderV000::ConvertShaderColor(const std::vector<int>& oldData, std::vector<int>& cvtData,
                                              int defData) const {
    return InsertSlot3(oldData, cvtData, defData);
}
bool Graphics::ShaderV000::ConvertShaderValue(const std::vector<float>& oldData, std::vector<float>& cvtData,
                                              float) const {
    // Both layouts hold 18 values, so nothing is inserted and the default goes unused.
    return Copy(oldData, cvtData, 18);
}

// The converters are function statics shared by every caller, so the returned pointer stays valid
// and must not be deleted. The parameter is not called version because the message needs the class
// constant of that name.
const Graphics::IShaderConvert* Graphics::GetShaderConvert(int requested) {
    static const Shader current;
    static const ShaderV000 old;
    if (requested == 1) return &current;
    if (requested == 0) return &old;
    engine::Log::Error("[M.GRPC] ShaderConvert find failed! Now.Ver({0}), Find.Ver({1})", version, requested);
    return nullptr;
}

const Graphics::IShaderConvert* Graphics::OpenShaderTable(TableReader& reader, std::string_view path,
                                                          std::string_view file) {
    if (!reader.Open(path, file)) return nullptr;
    int layout = 0;
    reader.ReadVersion(layout);
    const IShaderConvert* convert = GetShaderConvert(layout);
    // Only an unknown layout closes the reader here; on success it stays open for the caller to
    // read the rows.
    if (!convert) reader.Close();
    return convert;
}

// One index serves the flags, the row and the property names, as the three arrays share their
// sizes. A texture that is skipped leaves the material's earlier one in place, and the result is
// still true; false means only that an argument was null.
bool Graphics::SetMaterial(engine::Material* material, const ShaderProperty* shProp,
                           const ShaderMaterial* shMtrl) {
    if (!material || !shProp || !shMtrl) {
        engine::Log::Error("[M.GRPC] material set failed!");
        return false;
    }
    for (size_t i = 0; i < shaderTexture.size(); ++i) {
        const std::string& name = shMtrl->textures[i];
        // An empty name counts as no texture and is passed over without a warning. Flagged colours
        // and numbers have no such exception, so their zeros are written.
        if (!shProp->textures[i] || name.empty()) continue;
        std::shared_ptr<const engine::Texture> texture = Resource::TextureTable().Find<engine::Texture>(name);
        if (!texture) {
            engine::Log::Warning("[M.GRPC] texture find failed! : {0}", name);
            continue;
        }
        material->SetTexture(shaderTexture[i], std::move(texture));
    }
    for (size_t i = 0; i < shaderColor.size(); ++i)
        if (shProp->colors[i]) material->SetColor(shaderColor[i], shMtrl->colors[i]);
    for (size_t i = 0; i < shaderValue.size(); ++i)
        if (shProp->values[i]) material->SetFloat(shaderValue[i], shMtrl->values[i]);
    return true;
}

// The family name may stand anywhere in the shader's name, and the enum's number is itself the
// cap: _Medium passes 200.
void Graphics::SetShaderQuality(shaderQuality sq) {
    for (const std::shared_ptr<engine::Shader>& shader : engine::Shader::FindAll())
        if (shader->name().find("Zelt Shader") != std::string::npos)
            shader->SetMaximumLOD(static_cast<int>(sq));
}

namespace {

// The look presets' facade: one registered preset a thread, as its match.

struct Facade {
    // Not owned: a preset has to be removed or replaced here before it is destroyed, or later
    // calls would follow a dangling pointer.
    Graphics::EnvSetting* setting = nullptr;
    int quality = 0;
    int weather = 0;
};

// Each thread gets its own copy on first use, so a quality set on one thread is not seen on
// another.
Facade& TheFacade() {
    static thread_local Facade facade;
    return facade;
}

void Line(engine::LogLevel level, const std::string& text) {
    engine::Log::Write(level, fmt::format("{0} {1}", Graphics::tag, text));
}

bool Registered() {
    if (TheFacade().setting) return true;
    Line(engine::LogLevel::Error, "Models.Grphics's Setting object isn't exists.");
    return false;
}

}  // namespace

Graphics::EnvSetting* Graphics::setting() { return TheFacade().setting; }
int Graphics::quality() { return TheFacade().quality; }
int Graphics::weather() { return TheFacade().weather; }

// A result of 0 can be a real period as well as the lack of a preset or step.
int Graphics::period() {
    const EnvSetting* preset = TheFacade().setting;
    const EnvSetting::TimeStep* step = preset ? preset->stepObject() : nullptr;
    return step ? step->period : 0;
}

// Null is accepted and simply clears the registration. The facade's quality and weather replace
// whatever the preset held, so a SetQuality(2) made before any preset exists still reaches the
// next one. Nothing is applied yet; that takes a Search and a Change.
void Graphics::Register(EnvSetting* obj) {
    Facade& facade = TheFacade();
    if (facade.setting)
        Line(engine::LogLevel::Warning,
             "Models.Grphics's Registered Setting object exists. It is overwritten.");
    facade.setting = obj;
    if (!obj) return;
    Line(engine::LogLevel::Debug,
         fmt::format("Models.Grphics's Setting object register! : Key({0}), Count({1})",
                     obj->cfgKey.keyStringEx(), obj->stepCount()));
    obj->quality = facade.quality;
    obj->weather = facade.weather;
}

// Quality and weather stay behind for the next preset to take over.
void Graphics::Remove() {
    Facade& facade = TheFacade();
    if (facade.setting)
        Line(engine::LogLevel::Debug,
             fmt::format("Models.Grphics's Setting object remove! : Key({0}), Count({1})",
                         facade.setting->cfgKey.keyStringEx(), facade.setting->stepCount()));
    facade.setting = nullptr;
}

void Graphics::Search() {
    if (Registered()) TheFacade().setting->Search();
}

// The preset's true or false is dropped here, so a refused step shows only in the log.
void Graphics::Change(int step, float chgTime, bool force) {
    if (Registered()) TheFacade().setting->Apply(step, chgTime, force);
}

// Since Change refuses the step already applied, showing a new quality on the same step needs
// force: SetQuality(1), then Change with the current step and force true.
void Graphics::SetQuality(int v) {
    Facade& facade = TheFacade();
    Line(engine::LogLevel::Debug,
         fmt::format("Models.Grphics's Quality setting! ({0} > {1})", facade.quality, v));
    facade.quality = v;
    if (facade.setting) facade.setting->quality = v;
}

void Graphics::SetWeather(int v) {
    Facade& facade = TheFacade();
    Line(engine::LogLevel::Debug,
         fmt::format("Models.Grphics's Weather setting! ({0} > {1})", facade.weather, v));
    facade.weather = v;
    // Only the number is stored; the setters keep the look of the last key they were given, and
    // the same need for force holds as for quality.
    if (facade.setting) facade.setting->weather = v;
}

}  // namespace Zelt::Models
