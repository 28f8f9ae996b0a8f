#include "engine/templates/Template.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/templates/Authored.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/FieldVisitor.h"
#include "engine/templates/TemplateScope.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using json = nlohmann::json;
constexpr int kMaxNesting = 16;

struct PendingFields {
    Handle<Component> component;
    const json* record;
    std::string path;
    std::string type;
};

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

std::map<std::string, Handle<GameObject>, std::less<>>& Objects() {
    static std::map<std::string, Handle<GameObject>, std::less<>> objects;
    return objects;
}

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Plain transforms carry their pose in "transform".
void PlainTransform(FieldVisitor& v, Transform* t) {
    Vector3 position = t->localPosition(), rotation = t->localEulerAngles(), scale = t->localScale();
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    if (!v.reading()) return;
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(rotation);
    t->SetLocalScale(scale);
}

class Builder {
  public:
    Builder(TemplateScope& scope, int depth) : scope_(scope), depth_(depth) {}

    GameObject* Build(const json& node, Transform* parent, const std::string& parentPath, bool isRoot) {
        if (!node.is_object()) {
            scope_.Error(fmt::format("a node under \"{}\" is not an object", parentPath));
            return nullptr;
        }
        if (node.contains("template")) return Nested(node, parent, parentPath);
        std::string name = node.value("name", std::string("GameObject"));
        std::string path = Join(parentPath, name);
        bool rect = node.contains("rect");
        GameObject* object = rect ? GameObject::Create<RectTransform>(name, parent)
                                  : GameObject::Create<Transform>(name, parent);
        // Nothing below wakes before every field is in place.
        if (isRoot) object->SetActive(false);
        if (isRoot) scope_.SetRoot(object);
        scope_.SetLocation(path, "");
        ApplyTransform(node, object);
        if (node.contains("layer") && node["layer"].is_number_integer())
            object->SetLayer(node["layer"].get<int>());
        if (node.contains("tag") && node["tag"].is_string()) object->SetTag(node["tag"].get<std::string>());
        AddComponents(node, object, path);
        if (node.contains("children")) {
            if (node["children"].is_array()) {
                for (const json& child : node["children"]) Build(child, object->transform(), path, false);
            } else {
                scope_.Error("\"children\" is not an array");
            }
        }
        bool active = !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
        if (!isRoot) object->SetActive(active);
        return object;
    }

    void ReadFields() {
        for (const PendingFields& p : pending_) {
            Component* c = p.component.get();
            auto* authored = dynamic_cast<Authored*>(c);
            if (!authored) continue;
            scope_.SetLocation(p.path, p.type, c->gameObject());
            FieldVisitor visitor(*p.record, scope_);
            authored->Fields(visitor);
            for (const std::string& key : visitor.UnusedKeys())
                scope_.Warning(fmt::format("unknown field \"{}\"", key));
        }
    }

  private:
    void ApplyTransform(const json& node, GameObject* object) {
        const char* key = node.contains("rect") ? "rect" : "transform";
        if (!node.contains(key)) return;
        if (!node[key].is_object()) {
            scope_.Error(fmt::format("\"{}\" is not an object", key));
            return;
        }
        FieldVisitor visitor(node[key], scope_);
        if (auto* rt = dynamic_cast<RectTransform*>(object->transform()))
            rt->Fields(visitor);
        else
            PlainTransform(visitor, object->transform());
    }

    void AddComponents(const json& node, GameObject* object, const std::string& path) {
        if (!node.contains("components")) return;
        if (!node["components"].is_array()) {
            scope_.Error("\"components\" is not an array");
            return;
        }
        for (const json& record : node["components"]) {
            std::string type = record.is_object() ? record.value("type", std::string()) : std::string();
            Component* c = type.empty() ? nullptr : ComponentTypes::Create(type, object);
            if (!c) {
                scope_.Error(type.empty() ? std::string("a component without \"type\"")
                                          : fmt::format("unknown component type \"{}\"", type));
                continue;
            }
            pending_.push_back({c, &record, path, type});
        }
    }

    GameObject* Nested(const json& node, Transform* parent, const std::string& parentPath) {
        std::string name = node["template"].is_string() ? node["template"].get<std::string>() : std::string();
        if (depth_ >= kMaxNesting) {
            scope_.Error(fmt::format("templates nested deeper than {} (at \"{}\")", kMaxNesting, name));
            return nullptr;
        }
        std::shared_ptr<const Template> nested = Template::Load(name);
        if (!nested) {
            scope_.Error(fmt::format("no template \"{}\"", name));
            return nullptr;
        }
        TemplateScope inner(nested->name(), nullptr);
        Builder builder(inner, depth_ + 1);
        GameObject* object = builder.Build(nested->root(), parent, parentPath, true);
        if (!object) return nullptr;
        builder.ReadFields();
        if (node.contains("name") && node["name"].is_string())
            object->SetName(node["name"].get<std::string>());
        scope_.SetLocation(Join(parentPath, object->name()), "");
        ApplyTransform(node, object);
        bool active = node.contains("active") && node["active"].is_boolean()
                          ? node["active"].get<bool>()
                          : nested->root().value("active", true);
        object->SetActive(active);
        return object;
    }

    TemplateScope& scope_;
    int depth_;
    std::vector<PendingFields> pending_;
};

GameObject* BuildTree(const json& root, TemplateScope& scope, Transform* parent) {
    Builder builder(scope, 0);
    GameObject* object = builder.Build(root, parent, "", true);
    if (!object) return nullptr;
    builder.ReadFields();
    object->SetActive(!root.contains("active") || !root["active"].is_boolean() || root["active"].get<bool>());
    return object;
}

json WriteNode(const GameObject* object, TemplateScope& scope) {
    json node = {{"name", object->name()},
                 {"active", object->activeSelf()},
                 {"layer", object->layer()},
                 {"tag", object->tag()}};
    Transform* t = object->transform();
    json pose = json::object();
    FieldVisitor poseVisitor(pose, scope);
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        rt->Fields(poseVisitor);
        node["rect"] = std::move(pose);
    } else {
        PlainTransform(poseVisitor, t);
        node["transform"] = std::move(pose);
    }
    json components = json::array();
    for (const auto& c : object->components()) {
        if (c.get() == t || c->destroyRequested()) continue;
        const std::string* type = ComponentTypes::NameOf(*c);
        if (!type) {
            Log::Warning("[Template] copy of \"{}\": a component of an unregistered type is not copied",
                         object->name());
            continue;
        }
        json record = {{"type", *type}};
        if (auto* authored = dynamic_cast<Authored*>(c.get())) {
            FieldVisitor visitor(record, scope);
            authored->Fields(visitor);
        }
        components.push_back(std::move(record));
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (const GameObject* child : object->childObjects()) {
        if (!child->destroyRequested()) children.push_back(WriteNode(child, scope));
    }
    node["children"] = std::move(children);
    return node;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string name, std::string_view text) {
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error("[Template] \"{}\": not a JSON object", name);
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(name), std::move(root));
}

std::shared_ptr<const Template> Template::Load(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("[Template] no template \"{}\"", name);
        return nullptr;
    }
    auto parsed = Parse(std::string(name), *text);
    if (parsed) Cache().emplace(std::string(name), parsed);
    return parsed;
}

void Template::ClearCache() {
    Cache().clear();
    Objects().clear();
}

GameObject* Template::Instantiate(Transform* parent) const {
    TemplateScope scope(name_, nullptr);
    return BuildTree(root_, scope, parent);
}

GameObject* Template::Instantiate(std::string_view name, Transform* parent) {
    std::shared_ptr<const Template> t = Load(name);
    return t ? t->Instantiate(parent) : nullptr;
}

GameObject* Template::Clone(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    TemplateScope scope(fmt::format("copy of {}", original->name()), const_cast<GameObject*>(original));
    json node = WriteNode(original, scope);
    return BuildTree(node, scope, parent);
}

GameObject* Template::LoadObject(std::string_view name) {
    if (auto it = Objects().find(name); it != Objects().end() && it->second) return it->second.get();
    std::shared_ptr<const Template> t = Load(name);
    if (!t) return nullptr;
    static Handle<GameObject> holder;
    if (!holder) {
        holder = GameObject::Create("[Templates]");
        holder->SetActive(false);
        GameObject::DontDestroyOnLoad(holder.get());
    }
    GameObject* object = t->Instantiate(holder->transform());
    if (object) Objects()[std::string(name)] = object;
    return object;
}

}  // namespace engine
