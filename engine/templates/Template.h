#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;

// An object tree as data, loaded by asset name from the content (a JSON text asset):
//   {"name": "Box", "active": true, "layer": 5, "tag": "Untagged",
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], ...},   (or "transform":
//             {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]})
//    "components": [{"type": "Image", "color": [1, 1, 1, 1]}, {"type": "BoxUI", "label_Title":
//    "Frame/Title"}], "children": [ ...nodes..., {"template": "UI/Common/Frame", "name": "Frame", "rect":
//    {...}} ]}
// A node with "template" places another template there (its name, active flag and rectangle
// may be overridden). A node or a component record with "drawn": true only shapes the picture:
// where no frames are drawn (engine::Screen::framesDrawn) it is left out. Components are created by
// registered type name and their authored fields read (Authored) once the whole tree exists, so references to
// children resolve; only then does the tree wake (Awake and OnEnable run with every field in place). An
// unknown component type, a reference to a missing child or a malformed field is logged with the template's
// name and the object's path, and the rest of the tree is built as authored.
class Template {
  public:
    Template(std::string name, nlohmann::json root);

    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return *root_; }

    // Null (logged) when the text is not a JSON object.
    static std::shared_ptr<const Template> Parse(std::string name, std::string_view text);
    // Loaded once by asset name; null (logged) when there is none.
    static std::shared_ptr<const Template> Load(std::string_view name);
    static void ClearCache();

    // A new instance under the parent (keeping the authored layout), or null.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    // A copy of a live object tree with its registered components and their authored fields;
    // references inside the tree point into the copy, references outside it stay as they are.
    // Components of unregistered types are not copied (logged).
    static GameObject* Clone(const GameObject* original, Transform* parent = nullptr);
    // The template as an object tree that never wakes (kept under an inactive holder across scene
    // loads), for code that keeps a template object and clones it.
    static GameObject* LoadObject(std::string_view name);
    // The object LoadObject built for the name in this world, or null while none is.
    static GameObject* BuiltObject(std::string_view name);
    // A copy of LoadObject(name), or null. The first copy in a world is built from the template
    // itself, as the clone of the never-woken object would be, so an object copied once is built
    // once; a name copied again gets its template object, cloned from then on.
    static GameObject* Copy(std::string_view name, Transform* parent = nullptr);

  private:
    std::string name_;
    std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace engine
