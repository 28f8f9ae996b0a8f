/*
 * Turns a preset table into a tree of setter components and switches on its first step. Build
 * reads the rows once: grid and step rows go straight to the environment setting, and every other
 * known kind becomes a record in the table of a setter on a named child object. While records are
 * added, a map keyed by object name tracks how far the indices reach. A second pass over the
 * children turns those extents into each table's key and mask and adds the engine components. The
 * setting is applied last, when tables, components and sky material are in place.
 */
#include "match/characters/StadiumLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/ReflectionProbe.h"
#include "engine/RenderSettings.h"
#include "engine/Transform.h"
#include "match/characters/Graphics_ActiveSetter.h"
#include "match/characters/Graphics_AmbientSetter.h"
#include "match/characters/Graphics_BloomSetter.h"
#include "match/characters/Graphics_EnvSetting.h"
#include "match/characters/Graphics_LightMapSetter.h"
#include "match/characters/Graphics_LightSetter.h"
#include "match/characters/Graphics_ReflectionSetter.h"
#include "match/characters/Graphics_RotationSetter.h"
#include "match/characters/Graphics_ShadowSetter.h"
#include "match/characters/Graphics_SkyBoxSetter.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

namespace {

using Zelt::Models::Graphics;

// The sizes a table's rows reach along each dimension; 0 where every row sits at index 0.
struct Reach {
    // Each field holds the highest index seen plus one, so it stays 0 until the first record is
    // added.
    int q = 0, w = 0, p = 0, t = 0;
    void Add(const Graphics::EnvKey& k) {
        q = std::max(q, k.quality() + 1);
        w = std::max(w, k.weather() + 1);
        p = std::max(p, k.period() + 1);
        t = std::max(t, k.time() + 1);
    }
    // A count of 1 is written as 0, which marks the dimension as unused. Rows with weather 0 to 2
    // and everything else at 0 give counts 1, 3, 1, 1 and so the key (0, 3, 0, 0).
    Graphics::EnvKey key() const {
        const auto size = [](int n) { return n > 1 ? n : 0; };
        return Graphics::EnvKey(size(q), size(w), size(p), size(t));
    }
};

// Rows that repeat a name find the child made by the first one, so their records gather in one
// table. The extents belong to the object name, not to the setter type: setters of different kinds
// on one object share them. try_emplace leaves extents that were already collected untouched.
template <typename Setter>
Setter* SetterOn(engine::GameObject& look, const std::string& name, std::map<std::string, Reach>& reach) {
    engine::GameObject* go = look.transform()->Find(name)
                                 ? look.transform()->Find(name)->gameObject()
                                 : engine::GameObject::Create(name, look.transform());
    auto* setter = go->GetComponent<Setter>();
    if (!setter) setter = go->AddComponent<Setter>();
    reach.try_emplace(name);
    return setter;
}

// DATA has to convert to EnvKey, because the record itself is passed on to widen the extents.
// Storing a record without this step would leave its indices out of the table's final key.
template <typename DATA, typename Setter>
void AddRecord(Setter& setter, const DATA& data, Reach& reach) {
    setter.table.datas.push_back(data);
    reach.Add(data);
}

// Cells 2 to 5 hold quality, weather, period and time in that order. The time index may go up to
// 63, the other three up to 15.
Graphics::EnvKey KeyOf(TableRow& row) {
    return Graphics::EnvKey(row.Int(2, 0, 15), row.Int(3, 0, 15), row.Int(4, 0, 15), row.Int(5, 0, 63));
}

// Reads four neighbouring cells starting at col. A sky row passes 8 and so uses cells 8 to 11,
// which is why its cubemap path sits in cell 12.
engine::Color32 ColorOf(TableRow& row, int col) {
    return {row.Byte(col), row.Byte(col + 1), row.Byte(col + 2), row.Byte(col + 3)};
}

}  // namespace

// The file is opened before any object is created, so a failed open returns null and leaves
// nothing under the parent.
engine::GameObject* StadiumLook::Build(engine::Transform* parent, std::string_view preset) {
    TableReader reader;
    if (!reader.Open(preset)) return nullptr;
    engine::GameObject* look = engine::GameObject::Create("Look", parent);
    auto* env = look->AddComponent<Zelt::Models::Graphics_EnvSetting>();
    // Filled under the object's name while rows are read and looked up again by go->name() in the
    // second pass, so both must use the same string.
    std::map<std::string, Reach> reach;
    std::map<std::string, Graphics::EnvSetter*> setters;
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        const std::string_view kind = row.Cell(0);
        // Sizes are stored only when the whole row parsed. A later good row replaces an earlier
        // one.
        if (kind == "Grid") {
            const Graphics::EnvKey sizes(row.Int(1, 0, 15), row.Int(2, 0, 15), row.Int(3, 0, 15),
                                         row.Int(4, 0, 63));
            if (row.ok()) env->setting.cfgKey = sizes;
        } else if (kind == "Step") {
            // Steps are kept in file order, which decides the step that index 0 means in the Apply
            // call at the end.
            Graphics::EnvSetting::TimeStep step{row.Float(1, 0.0f, 63.0f), row.Float(2, 0.0f, 3600.0f),
                                                row.Int(3, 0, 15)};
            if (row.ok()) env->setting.timeSteps.push_back(step);
        } else if (kind == "SkyBox") {
            // Cell 1 is not read here: all sky rows go to the one child named "SkyBox", the name
            // looked up again before the sky material is set.
            Graphics::SkyBox data;
            data.key = KeyOf(row).key;
            data.force = row.Float(6, -360.0f, 360.0f);
            data.rotation = row.Float(7, -720.0f, 720.0f);
            data.tintColor = ColorOf(row, 8);
            data.cubemapPath = row.Text(12);
            // The check comes after all cells are read, so one bad cell keeps the whole record out
            // and no child is created for it. References into a std::map survive later insertions,
            // so it does not matter which argument of AddRecord is evaluated first.
            if (row.ok())
                AddRecord(*SetterOn<Zelt::Models::Graphics_SkyBoxSetter>(*look, "SkyBox", reach), data,
                          reach["SkyBox"]);
        } else if (kind == "Shadow") {
            Graphics::ShadowData data;
            data.key = KeyOf(row).key;
            data.color = ColorOf(row, 6);
            if (row.ok())
                AddRecord(*SetterOn<Zelt::Models::Graphics_ShadowSetter>(*look, "Shadow", reach), data,
                          reach["Shadow"]);
        } else if (kind == "Active") {
            const std::string name = row.Text(1);
            Graphics::Active data;
            data.key = KeyOf(row).key;
            // The flag is stored as inactive, so 1 in the cell means off and 0 means on.
            data.inactive = row.Int(6, 0, 1) != 0;
            if (row.ok())
                AddRecord(*SetterOn<Zelt::Models::Graphics_ActiveSetter>(*look, name, reach), data,
                          reach[name]);
        } else if (kind == "Ambient" || kind == "Light" || kind == "Bloom" || kind == "Reflection" ||
                   kind == "LightMap" || kind == "Rotation") {
            // Ambient light has no target object, so its cell 1 is ignored and a fixed child name
            // is used. The other kinds here take the child's name from that cell.
            const std::string name = kind == "Ambient" ? std::string("Ambient") : row.Text(1);
            const Graphics::EnvKey key = KeyOf(row);
            if (kind == "Ambient") {
                Graphics::Ambient data;
                data.key = key.key;
                data.ambientColor = ColorOf(row, 6);
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_AmbientSetter>(*look, name, reach), data,
                              reach[name]);
            } else if (kind == "Light") {
                Graphics::LightData data;
                data.key = key.key;
                data.intensity = row.Float(6, 0.0f, 100.0f);
                data.strength = row.Float(7, 0.0f, 1.0f);
                data.color = ColorOf(row, 8);
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_LightSetter>(*look, name, reach), data,
                              reach[name]);
            } else if (kind == "Bloom") {
                Graphics::BloomData data;
                data.key = key.key;
                data.intensity = row.Float(6, 0.0f, 100.0f);
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_BloomSetter>(*look, name, reach), data,
                              reach[name]);
            } else if (kind == "Reflection") {
                Graphics::Reflection data;
                data.key = key.key;
                data.intensity = row.Float(6, 0.0f, 100.0f);
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_ReflectionSetter>(*look, name, reach), data,
                              reach[name]);
            } else if (kind == "Rotation") {
                Graphics::Rotation data;
                data.key = key.key;
                // The angles are converted once at load, so the table holds quaternions. Unlike
                // the other numeric cells, these are read without a range.
                data.value = engine::Quaternion::Euler(row.Float(6), row.Float(7), row.Float(8));
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_RotationSetter>(*look, name, reach), data,
                              reach[name]);
            } else {
                // Only "LightMap" can get here, since the enclosing condition admits six kinds and
                // the other five are handled above. A kind added to that condition needs its own
                // branch, or it would be read as a light map.
                Graphics::LightMap data;
                data.key = key.key;
                data.blend = row.Float(6, 0.0f, 1.0f);
                if (row.ok())
                    AddRecord(*SetterOn<Zelt::Models::Graphics_LightMapSetter>(*look, name, reach), data,
                              reach[name]);
            }
        } else {
            // An unknown kind only fails its own row, and reading goes on with the next line.
            row.Fail(0, fmt::format("\"{0}\" is no kind of look row", kind));
        }
        row.LogError();
    }
    reader.Close();
    // This waits until all rows are read, because a table's extents are final only then. A key set
    // during reading would miss the indices of later rows.
    for (engine::Transform* child : look->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        const Graphics::EnvKey key = reach[go->name()].key();
        // Accepts null, so it can be called for a setter type the child does not carry.
        const auto table = [&](auto* setter) {
            if (!setter) return;
            setter->table.key = key.key;
            setter->table.mask = Graphics::EnvKey::MaskKey(key);
        };
        if (auto* s = go->GetComponent<Zelt::Models::Graphics_LightSetter>()) {
            table(s);
            if (!go->GetComponent<engine::Light>()) go->AddComponent<engine::Light>();
        }
        if (auto* s = go->GetComponent<Zelt::Models::Graphics_BloomSetter>()) {
            table(s);
            auto* volume = go->GetComponent<engine::PostProcessVolume>();
            if (!volume) volume = go->AddComponent<engine::PostProcessVolume>();
            // Gives the profile a default bloom entry, replacing one that was there.
            volume->profile.bloom.emplace();
        }
        if (auto* s = go->GetComponent<Zelt::Models::Graphics_ReflectionSetter>()) {
            table(s);
            if (!go->GetComponent<engine::ReflectionProbe>()) go->AddComponent<engine::ReflectionProbe>();
        }
        if (auto* s = go->GetComponent<Zelt::Models::Graphics_LightMapSetter>()) {
            table(s);
            auto* renderer = go->GetComponent<engine::MeshRenderer>();
            if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
            // The material is named after the object and made here, so light-map objects do not
            // share one.
            renderer->sharedMaterials.push_back(std::make_shared<engine::Material>(go->name()));
        }
        // These five kinds get no extra engine component on the child, so setting key and mask is
        // all they need.
        table(go->GetComponent<Zelt::Models::Graphics_AmbientSetter>());
        table(go->GetComponent<Zelt::Models::Graphics_RotationSetter>());
        table(go->GetComponent<Zelt::Models::Graphics_SkyBoxSetter>());
        table(go->GetComponent<Zelt::Models::Graphics_ShadowSetter>());
        table(go->GetComponent<Zelt::Models::Graphics_ActiveSetter>());
    }
    // The sky setter turns and tints the scene's sky material; a park without one gets a plain sky.
    if (look->transform()->Find("SkyBox") && !engine::RenderSettings::skybox())
        engine::RenderSettings::SetSkybox(std::make_shared<engine::Material>("Sky"));
    // This must stay last: keys and masks are set only in the second pass, and the sky material
    // may have been created just above.
    env->Apply(0, true);
    return look;
}
