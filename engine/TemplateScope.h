#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

// What the fields of one template instance are read or written against: the template's name
// (for log lines), the instance's root object, and where in it the visitor is. Paths name objects
// by name, below the object whose field it is and, failing that, below the root ("Frame/Title";
// "" is the root itself); copies made from live objects use child indexes from the root ([0, 2]);
// objects outside a copied tree keep being referred to as they are.
class TemplateScope {
  public:
    TemplateScope(std::string templateName, GameObject* root)
        : templateName_(std::move(templateName)), root_(root) {}

    const std::string& templateName() const { return templateName_; }
    GameObject* root() const { return root_; }
    void SetRoot(GameObject* root) { root_ = root; }

    // Where the visitor is: the object (for relative references) and its path, for log lines.
    void SetLocation(std::string_view objectPath, std::string_view componentType,
                     GameObject* object = nullptr);
    // An object's own place, by a path its builder keeps and read only for a log line: the
    // builder's path stays this object's until the next object is placed.
    void SetLocation(const std::string* livePath);
    const std::string& objectPath() const { return livePath_ ? *livePath_ : objectPath_; }
    const std::string& componentType() const { return componentType_; }

    // The object a reference names, or null (a malformed reference is logged).
    Object* Resolve(const nlohmann::json& reference);
    // How a reference to this object is written: its index path below the root, or an external.
    nlohmann::json ReferenceTo(Object* object);

    // "[Template] "Name" at "Path" (Component): what"; errors and warnings of the loader.
    void Error(std::string_view what) const;
    void Warning(std::string_view what) const;

    // The path of an object below a root by names, "" for the root, for log lines.
    static std::string PathOf(const GameObject* root, const GameObject* object);

  private:
    std::string Where() const;
    std::string templateName_;
    GameObject* root_;
    std::string objectPath_;
    const std::string* livePath_ = nullptr;  // read in place of objectPath_ while set
    std::string componentType_;
    GameObject* current_ = nullptr;
    std::vector<Handle<Object>> externals_;
};

}  // namespace engine
