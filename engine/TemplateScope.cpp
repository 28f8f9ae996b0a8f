/*
 * Translates between JSON references and live objects for one template instance, and prefixes log
 * lines with the visitor's place. The builder moves that place with SetLocation; Resolve starts
 * named paths there. ReferenceTo writes the index and external forms that Resolve reads back, and
 * externals index a list held by this scope, so both calls need the same scope.
 */
#include "engine/TemplateScope.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

void TemplateScope::SetLocation(std::string_view objectPath, std::string_view componentType,
                                GameObject* object) {
    // Set for every object and component built: assigning keeps the strings' storage.
    objectPath_.assign(objectPath);
    // Cleared so that objectPath() reads the copy just made instead of the builder's string.
    livePath_ = nullptr;
    componentType_.assign(componentType);
    current_ = object;
}

void TemplateScope::SetLocation(const std::string* livePath) {
    // Only the pointer is kept, so the string must outlive its use here. With no current object,
    // named references resolve from the root alone.
    livePath_ = livePath;
    componentType_.clear();
    current_ = nullptr;
}

std::string TemplateScope::Where() const {
    std::string where = fmt::format("[Template] \"{}\" at \"{}\"", templateName_, objectPath());
    if (!componentType_.empty()) where += fmt::format(" ({})", componentType_);
    return where;
}

void TemplateScope::Error(std::string_view what) const { Log::Error("{}: {}", Where(), what); }
void TemplateScope::Warning(std::string_view what) const { Log::Warning("{}: {}", Where(), what); }

Object* TemplateScope::Resolve(const nlohmann::json& reference) {
    if (!root_) return nullptr;
    if (reference.is_string()) {
        const std::string& path = reference.get_ref<const std::string&>();
        if (path.empty()) return root_;
        Transform* found = current_ ? current_->transform()->Find(path) : nullptr;
        if (!found) found = root_->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    if (reference.is_array()) {
        Transform* t = root_->transform();
        for (const auto& index : reference) {
            std::optional<int> n = Json::Int(index);
            // An index that is no integer or out of range ends in null without a log line. [0, 2]
            // is the third child of the root's first child; [] is the root.
            t = n ? t->GetChild(*n) : nullptr;
            if (!t) return nullptr;
        }
        return t->gameObject();
    }
    if (reference.is_object() && reference.contains("external")) {
        // An integer outside the list gives null quietly; a non-integer falls through to the
        // malformed-reference error.
        if (std::optional<int> n = Json::Int(reference["external"])) {
            if (*n >= 0 && *n < static_cast<int>(externals_.size()))
                return externals_[static_cast<size_t>(*n)].get();
            return nullptr;
        }
    }
    Error(fmt::format("malformed reference {}", Json::Excerpt(reference)));
    return nullptr;
}

nlohmann::json TemplateScope::ReferenceTo(Object* object) {
    if (!object) return nullptr;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        // A component is written as its object's path, so Resolve gives back the GameObject, not
        // the component.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (go && root_) {
        nlohmann::json path = nlohmann::json::array();
        std::vector<int> reversed;
        const Transform* t = go->transform();
        // Indexes are gathered from the object upward, then reversed: 2, 0 is written as [0, 2].
        for (; t && t != root_->transform(); t = t->parent()) reversed.push_back(t->GetSiblingIndex());
        // The walk ends at null instead when the object is not in the root's tree; it then becomes
        // an external.
        if (t == root_->transform()) {
            for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) path.push_back(*it);
            return path;
        }
    }
    externals_.emplace_back(object);
    return {{"external", static_cast<int>(externals_.size()) - 1}};
}

std::string TemplateScope::PathOf(const GameObject* root, const GameObject* object) {
    std::string path;
    for (const GameObject* o = object; o && o != root; o = o->parentObject()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

}  // namespace engine
