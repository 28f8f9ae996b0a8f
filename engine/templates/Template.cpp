/*
 * Builds trees of game objects from JSON templates and copies live ones. Both work in two passes:
 * objects and components are created under an inactive root, then the component fields are read,
 * so that references between them resolve, and the root's active flag is set last. Builder walks
 * the JSON and starts an inner Builder for a nested template; Clone records the original on a tape
 * with Take and replays it through Copier. Parsed templates and built objects are cached per
 * World, and Copy and LoadObject choose between building from a template and cloning.
 */
#include "engine/templates/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/Authored.h"
#include "engine/CachedCast.h"
#include "engine/FieldTape.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TemplateScope.h"
#include "engine/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Runs during static initialisation: the comma expression stores Template::Clone in Dropdown's
// hook, and the constant only carries the true it yields.
[[maybe_unused]] const bool kDropdownsClone = (Dropdown::cloneObject = &Template::Clone, true);

using json = nlohmann::json;
// The outermost template is depth 0 and a node at depth 16 may not place another, so up to 16
// templates can nest below the outermost.
constexpr int kMaxNesting = 16;
// Objects of one instance, nested templates included: a template that places another several
// times grows geometrically with the nesting.
constexpr int kMaxObjects = Json::kMaxItems;

// An object's path for log lines, kept in one buffer rather than a string per object.
struct Path {
    // Offsets rather than a string_view, because the buffer grows, and may move, while paths are
    // still being added.
    size_t at, size;
};

struct PendingFields {
    // `record` and `type` point into the template's JSON, which therefore has to stay alive until
    // ReadFields has run.
    Handle<Component> component;
    const json* record;
    Path path;              // in the builder's paths
    std::string_view type;  // the record's own text
};

// What one instance may still build, shared by the builders of its nested templates.
struct Budget {
    int objects = 0;
    bool exceeded = false;
    std::vector<std::string> open;  // templates being built, outermost first
    std::string path;               // the parent's path on the way into a node, and again on the way out
};

struct TemplateCache {
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    std::map<std::string, Handle<GameObject>, std::less<>> objects;
    std::set<std::string, std::less<>> copied;  // names Copy built from the template
};

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    return World::Current().Get<TemplateCache>().cache;
}

std::map<std::string, Handle<GameObject>, std::less<>>& Objects() {
    return World::Current().Get<TemplateCache>().objects;
}

// Appends a child's name to a path; the path is cut back to `parentSize` on the way out.
size_t Descend(std::string& path, std::string_view name) {
    // With path "Panel" and name "Icon" the path becomes "Panel/Icon" and 5 is returned, the
    // length to cut back to.
    const size_t parentSize = path.size();
    if (!path.empty()) path += '/';
    path += name;
    return parentSize;
}

// Plain transforms carry their pose in "transform". A new object's rotation is the identity, whose
// angles are zero: not worth reading back.
void PlainTransform(FieldVisitor& v, Transform* t, bool fresh) {
    // The locals start from the current pose, so a field the visitor leaves alone is set back to
    // the value it had.
    Vector3 position = t->localPosition(), rotation, scale = t->localScale();
    // A nested template's root already has a pose from its own file; without this read, a rotation
    // the placing node leaves out would go back to zero.
    if (!fresh) rotation = t->localEulerAngles();
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
    if (!v.reading()) return;
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(rotation);
    t->SetLocalScale(scale);
}

const json* Find(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

// A node's members the builder reads, found in one walk over its keys: a look-up for each cost
// more than the walk.
struct NodeKeys {
    const json* active = nullptr;
    const json* children = nullptr;
    const json* components = nullptr;
    const json* drawn = nullptr;
    const json* layer = nullptr;
    const json* name = nullptr;
    const json* rect = nullptr;
    const json* tag = nullptr;
    const json* nested = nullptr;  // "template"
    const json* transform = nullptr;

    // `node` must be an object, as Build checks first: key() throws for an array's iterator. The
    // pointers stay good only while the JSON does.
    explicit NodeKeys(const json& node) {
        using namespace std::string_view_literals;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string_view key = it.key();
            const json* value = &it.value();
            if (key == "active"sv)
                active = value;
            else if (key == "children"sv)
                children = value;
            else if (key == "components"sv)
                components = value;
            else if (key == "drawn"sv)
                drawn = value;
            else if (key == "layer"sv)
                layer = value;
            else if (key == "name"sv)
                name = value;
            else if (key == "rect"sv)
                rect = value;
            else if (key == "tag"sv)
                tag = value;
            else if (key == "template"sv)
                nested = value;
            else if (key == "transform"sv)
                transform = value;
        }
    }
};

// The member found under `key`, when of the kind `is` tests; one of another kind is logged.
const json* Member(const json* found, const char* key, bool (json::*is)() const, const char* expected,
                   const TemplateScope& scope) {
    // Null covers both a missing and a wrong member, so callers fall back the same way, but only
    // the wrong kind is logged.
    if (!found) return nullptr;
    if ((found->*is)()) return found;
    scope.Error(fmt::format("\"{}\" is not {} ({})", key, expected, Json::Excerpt(*found)));
    return nullptr;
}

std::string StringMember(const json* found, const char* key, std::string fallback,
                         const TemplateScope& scope) {
    const json* v = Member(found, key, &json::is_string, "a string", scope);
    return v ? v->get<std::string>() : fallback;
}

// A node or component record marked "drawn": true only shapes the picture; a host that draws no
// frames leaves it out, and pays nothing for it.
bool LeftOut(const json* drawn, const TemplateScope& scope) {
    // Where frames are drawn, nothing is left out and the flag's kind is not even checked.
    if (Screen::framesDrawn() || !drawn) return false;
    const json* flag = Member(drawn, "drawn", &json::is_boolean, "true or false", scope);
    return flag && flag->get<bool>();
}

bool ActiveMember(const json* found, bool fallback, const TemplateScope& scope) {
    const json* v = Member(found, "active", &json::is_boolean, "a boolean", scope);
    return v ? v->get<bool>() : fallback;
}

// Once the whole tree exists, so references to children resolve.
void ReadFields(const std::vector<PendingFields>& pending, std::string_view paths, TemplateScope& scope) {
    for (const PendingFields& p : pending) {
        Component* c = p.component.get();
        auto* authored = CachedCast<Authored>(c);
        if (!authored) continue;
        scope.SetLocation(paths.substr(p.path.at, p.path.size), p.type, c->gameObject());
        FieldVisitor visitor(*p.record, scope);
        authored->Fields(visitor);
        for (const std::string& key : visitor.UnusedKeys())
            scope.Warning(fmt::format("unknown field \"{}\"", key));
    }
}

// Counts one more object against an instance's cap; past it the rest is left out, logged once.
bool Afford(Budget& budget, const std::string& parentPath, const TemplateScope& scope) {
    // The object that brings the count to exactly kMaxObjects is still built. Nested builders
    // share the count, so the limit is for the whole instance, and `exceeded` keeps the error to
    // one line.
    if (++budget.objects <= kMaxObjects) return true;
    if (!budget.exceeded)
        scope.Error(
            fmt::format("more than {} objects with the nested templates; nothing more is built "
                        "(from under \"{}\")",
                        kMaxObjects, parentPath));
    budget.exceeded = true;
    return false;
}

class Builder {
  public:
    Builder(TemplateScope& scope, int depth, Budget& budget)
        : scope_(scope), depth_(depth), budget_(budget) {}

    // Creates the node and, through recursion, its subtree, parents before children. Null means
    // that the node was left out; its siblings are still built. A root created here is returned
    // inactive, and the caller sets its active flag after ReadFields.
    GameObject* Build(const json& node, Transform* parent, bool isRoot) {
        std::string& path = budget_.path;
        if (!node.is_object()) {
            scope_.Error(fmt::format("a node under \"{}\" is not an object", path));
            return nullptr;
        }
        const NodeKeys keys(node);
        if (!isRoot && LeftOut(keys.drawn, scope_)) return nullptr;
        // A node that places a template is counted here, and the template's root is counted again
        // in the inner Build.
        if (!Afford(budget_, path, scope_)) return nullptr;
        if (keys.nested) return Nested(keys, parent);
        std::string name = StringMember(keys.name, "name", "GameObject", scope_);
        const size_t parentSize = Descend(path, name);
        // The presence of "rect" alone picks the transform's type, even if its value then proves
        // malformed. With both keys present, "transform" is ignored.
        const bool rect = keys.rect != nullptr;
        GameObject* object = rect ? GameObject::Create<RectTransform>(std::move(name), parent)
                                  : GameObject::Create<Transform>(std::move(name), parent);
        // Nothing below wakes before every field is in place.
        if (isRoot) object->SetActive(false);
        if (isRoot) scope_.SetRoot(object);
        scope_.SetLocation(&path);
        ApplyTransform(keys, object, true);
        if (const json* layer = keys.layer) {
            std::optional<int> n = Json::Int(*layer);
            if (n && *n >= 0 && *n < LayerMask::kLayerCount)
                object->SetLayer(*n);
            else
                scope_.Error(fmt::format("\"layer\" is not a layer from 0 to {} ({})",
                                         LayerMask::kLayerCount - 1, Json::Excerpt(*layer)));
        }
        if (const json* tag = Member(keys.tag, "tag", &json::is_string, "a string", scope_))
            object->SetTag(tag->get<std::string>());
        AddComponents(keys.components, object, path);
        if (const json* children = keys.children) {
            if (children->is_array()) {
                for (const json& child : *children) Build(child, object->transform(), false);
            } else {
                scope_.Error("\"children\" is not an array");
            }
        }
        // Set after the subtree is built. The root is skipped, since it must stay inactive until
        // the fields are read.
        if (!isRoot) object->SetActive(ActiveMember(keys.active, true, scope_));
        path.resize(parentSize);
        return object;
    }

    void ReadFields() { ::engine::ReadFields(pending_, paths_, scope_); }

  private:
    // `fresh`: the object was just made, so its pose is the identity.
    void ApplyTransform(const NodeKeys& keys, GameObject* object, bool fresh) {
        // The node picks which record is read, but the object's actual transform picks how: a
        // nested template with a RectTransform root reads rect fields even from "transform".
        const char* key = keys.rect ? "rect" : "transform";
        const json* pose = keys.rect ? keys.rect : keys.transform;
        if (!pose) return;
        if (!pose->is_object()) {
            scope_.Error(fmt::format("\"{}\" is not an object", key));
            return;
        }
        FieldVisitor visitor(*pose, scope_);
        if (auto* rt = CachedCast<RectTransform>(object->transform()))
            rt->Fields(visitor);
        else
            PlainTransform(visitor, object->transform(), fresh);
    }

    void AddComponents(const json* components, GameObject* object, const std::string& path) {
        if (!components) return;
        if (!components->is_array()) {
            scope_.Error("\"components\" is not an array");
            return;
        }
        // Taken before the append: with 12 characters in paths_ and the path "Panel/Icon", the
        // range is {12, 10}. The object's components share it.
        const Path at{paths_.size(), path.size()};
        paths_ += path;
        for (const json& record : *components) {
            if (LeftOut(Find(record, "drawn"), scope_)) continue;
            const json* typed = Find(record, "type");
            const json* type = Member(typed, "type", &json::is_string, "a string", scope_);
            // A missing type and one of the wrong kind are logged differently but skipped alike,
            // and the remaining components are still made.
            if (!typed) scope_.Error("a component without \"type\"");
            if (!type) continue;
            Component* c = ComponentTypes::Create(type->get_ref<const std::string&>(), object);
            if (!c) {
                scope_.Error(
                    fmt::format("unknown component type \"{}\"", type->get_ref<const std::string&>()));
                continue;
            }
            // The component exists now with its default values; its fields wait until the whole
            // tree is built.
            pending_.push_back({c, &record, at, type->get_ref<const std::string&>()});
        }
    }

    GameObject* Nested(const NodeKeys& keys, Transform* parent) {
        const json* named = Member(keys.nested, "template", &json::is_string, "a string", scope_);
        if (!named) return nullptr;
        const std::string& name = named->get_ref<const std::string&>();
        if (depth_ >= kMaxNesting) {
            scope_.Error(fmt::format("templates nested deeper than {} (at \"{}\")", kMaxNesting, name));
            return nullptr;
        }
        // `open` holds the chain of templates under construction. If A places B and B places A, it
        // is {A, B} when the second A is met, and that node is dropped.
        if (std::find(budget_.open.begin(), budget_.open.end(), name) != budget_.open.end()) {
            scope_.Error(fmt::format("template \"{}\" includes itself; not placed", name));
            return nullptr;
        }
        // This pointer keeps the JSON alive for the inner builder's records, even if the cache is
        // cleared meanwhile.
        std::shared_ptr<const Template> nested = Template::Load(name);
        if (!nested) {
            scope_.Error(fmt::format("no template \"{}\"", name));
            return nullptr;
        }
        TemplateScope inner(nested->name(), nullptr);
        Builder builder(inner, depth_ + 1, budget_);
        budget_.open.push_back(name);
        GameObject* object = builder.Build(nested->root(), parent, true);
        if (object) builder.ReadFields();
        // Popped whether or not the build worked, so a sibling node may place the same template
        // again.
        budget_.open.pop_back();
        if (!object) return nullptr;
        // Build left the root inactive, so its authored flag is read from the JSON. The placing
        // node has the last word: false in the template and true on the node gives an active
        // object.
        bool authoredActive = ActiveMember(Find(nested->root(), "active"), true, inner);
        if (const json* rename = Member(keys.name, "name", &json::is_string, "a string", scope_))
            object->SetName(rename->get<std::string>());
        const size_t parentSize = Descend(budget_.path, object->name());
        scope_.SetLocation(budget_.path, "");
        budget_.path.resize(parentSize);
        ApplyTransform(keys, object, false);
        object->SetActive(ActiveMember(keys.active, authoredActive, scope_));
        return object;
    }

    TemplateScope& scope_;
    int depth_;
    Budget& budget_;
    std::vector<PendingFields> pending_;
    std::string paths_;
};

GameObject* BuildTree(const json& root, TemplateScope& scope, Transform* parent, const std::string& name) {
    Budget budget;
    // The template's own name goes in first, so that a direct self-inclusion is caught too.
    budget.open.push_back(name);
    Builder builder(scope, 0, budget);
    GameObject* object = builder.Build(root, parent, true);
    if (!object) return nullptr;
    builder.ReadFields();
    object->SetActive(ActiveMember(Find(root, "active"), true, scope));
    return object;
}

// A live object as it stands, in pre-order: its subtree is [its index, end).
struct Copied {
    // Pre-order lets one index step over siblings: a root with children A and B, where A has a
    // child A1, is stored as root, A, A1, B with ends 4, 3, 3, 4, so going from A to its `end`
    // lands on B.
    const GameObject* object = nullptr;
    size_t end = 0;
    bool rect = false;
    size_t poseBegin = 0, poseEnd = 0;  // a rect transform's fields on the tape
    Vector3 position, rotation, scale;  // a plain transform's pose, taken as it is
    size_t componentsBegin = 0, componentsEnd = 0;
};

// A component's registered type and its fields on the tape.
struct CopiedComponent {
    // `type` points at the registry's own key, so it needs no copy. A component without authored
    // fields has `begin` equal to `end`.
    const std::string* type;
    size_t begin, end;
};

struct Snapshot {
    std::vector<Copied> nodes;
    std::vector<CopiedComponent> components;
    FieldTape tape;
};

// Every component's fields are taken before anything of the copy is made, so a copy placed
// inside its original does not copy itself.
void Take(const GameObject* object, TemplateScope& scope, Snapshot& out) {
    // The node is reached by index throughout, because emplace_back in the recursion may move the
    // vector and leave a reference dangling.
    const size_t index = out.nodes.size();
    out.nodes.emplace_back();
    out.nodes[index].object = object;
    Transform* t = object->transform();
    if (auto* rt = CachedCast<RectTransform>(t)) {
        out.nodes[index].rect = true;
        out.nodes[index].poseBegin = out.tape.size();
        FieldVisitor poseVisitor(&out.tape, scope);
        rt->Fields(poseVisitor);
        out.nodes[index].poseEnd = out.tape.size();
    } else {
        out.nodes[index].position = t->localPosition();
        out.nodes[index].rotation = t->localEulerAngles();
        out.nodes[index].scale = t->localScale();
    }
    out.nodes[index].componentsBegin = out.components.size();
    for (const auto& c : object->components()) {
        // The transform is recorded as the pose and made together with the object, so listing it
        // here would add a second one. Components already marked for destruction are left out.
        if (c.get() == t || c->destroyRequested()) continue;
        const std::string* type = ComponentTypes::NameOf(*c);
        if (!type) {
            Log::Warning("[Template] copy of \"{}\": a component of an unregistered type is not copied",
                         object->name());
            continue;
        }
        const size_t begin = out.tape.size();
        if (auto* authored = CachedCast<Authored>(c.get())) {
            FieldVisitor visitor(&out.tape, scope);
            authored->Fields(visitor);
        }
        out.components.push_back({type, begin, out.tape.size()});
    }
    // Closed before the recursion, since the children append their components to the same list.
    out.nodes[index].componentsEnd = out.components.size();
    for (const Transform* child : t->children())
        if (!child->gameObject()->destroyRequested()) Take(child->gameObject(), scope, out);
    out.nodes[index].end = out.nodes.size();
}

// Builds a snapshot as a template's tree is built: inactive until every field is read.
class Copier {
  public:
    Copier(Snapshot& snapshot, TemplateScope& scope) : snapshot_(snapshot), scope_(scope) {}

    // path_ holds the parent's path on the way in, and again on the way out.
    GameObject* Build(size_t index, Transform* parent) {
        // `index` is the node's place in the snapshot, and 0 is the root. The snapshot is complete
        // by now, so references and pointers into its vectors stay valid.
        if (!Afford(budget_, path_, scope_)) return nullptr;
        const Copied& node = snapshot_.nodes[index];
        const bool isRoot = index == 0;
        const size_t parentSize = Descend(path_, node.object->name());
        const Path path{paths_.size(), path_.size()};
        paths_ += path_;
        GameObject* object = node.rect ? GameObject::Create<RectTransform>(node.object->name(), parent)
                                       : GameObject::Create<Transform>(node.object->name(), parent);
        // Pairs original with copy, so that ReadFields can hand the tape the full list.
        copies_.emplace_back(node.object, object);
        if (isRoot) object->SetActive(false);
        if (isRoot) scope_.SetRoot(object);
        scope_.SetLocation(&path_);
        if (node.rect) {
            FieldVisitor visitor(&snapshot_.tape, node.poseBegin, node.poseEnd, scope_);
            CachedCast<RectTransform>(object->transform())->Fields(visitor);
        } else {
            Transform* t = object->transform();
            t->SetLocalPosition(node.position);
            t->SetLocalEulerAngles(node.rotation);
            t->SetLocalScale(node.scale);
        }
        object->SetLayer(node.object->layer());
        object->SetTag(node.object->tag());
        for (size_t i = node.componentsBegin; i < node.componentsEnd; ++i) {
            const CopiedComponent& copied = snapshot_.components[i];
            if (Component* c = ComponentTypes::Create(*copied.type, object))
                pending_.push_back({c, &copied, path});
        }
        // `end` jumps over a child's whole subtree, which is left to the recursive call.
        for (size_t child = index + 1; child < node.end; child = snapshot_.nodes[child].end)
            Build(child, object->transform());
        // Copies the object's own flag; the root's is left to Clone.
        if (!isRoot) object->SetActive(node.object->activeSelf());
        path_.resize(parentSize);
        return object;
    }

    // Once the whole copy exists, so references into it resolve.
    void ReadFields() {
        // The tape gets the pairs before the first component field is read. Moving copies_ empties
        // it, so this method is meant to run once.
        snapshot_.tape.SetCopies(snapshot_.nodes.front().object, std::move(copies_));
        for (const Pending& p : pending_) {
            auto* authored = CachedCast<Authored>(p.component.get());
            if (!authored) continue;
            scope_.SetLocation(std::string_view(paths_).substr(p.path.at, p.path.size), *p.copied->type,
                               p.component->gameObject());
            FieldVisitor visitor(&snapshot_.tape, p.copied->begin, p.copied->end, scope_);
            authored->Fields(visitor);
        }
    }

  private:
    struct Pending {
        Handle<Component> component;
        const CopiedComponent* copied;
        Path path;
    };
    Snapshot& snapshot_;
    TemplateScope& scope_;
    Budget budget_;
    std::vector<Pending> pending_;
    std::vector<std::pair<const GameObject*, GameObject*>> copies_;
    std::string path_, paths_;
};

}  // namespace

Template::Template(std::string name, nlohmann::json root)
    : name_(std::move(name)), root_(std::make_shared<const nlohmann::json>(std::move(root))) {}

std::shared_ptr<const Template> Template::Parse(std::string name, std::string_view text) {
    std::string error;
    json root = Json::Parse(text, error);
    // A failed parse and valid JSON that is not an object, such as [1], both end here; the reason
    // is added when the parser gave one.
    if (!root.is_object()) {
        Log::Error("[Template] \"{}\": not a JSON object{}", name, error.empty() ? "" : " (" + error + ")");
        return nullptr;
    }
    return std::make_shared<const Template>(std::move(name), std::move(root));
}

std::shared_ptr<const Template> Template::Load(std::string_view name) {
    // Only successes are cached, so a missing or malformed template is looked up, and logged,
    // again on the next call.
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
    // The three records are reset together: with `copied` emptied too, the next Copy of a name
    // instantiates straight from a freshly loaded template.
    Cache().clear();
    Objects().clear();
    World::Current().Get<TemplateCache>().copied.clear();
}

GameObject* Template::Instantiate(Transform* parent) const {
    TemplateScope scope(name_, nullptr);
    return BuildTree(*root_, scope, parent, name_);
}

GameObject* Template::Instantiate(std::string_view name, Transform* parent) {
    std::shared_ptr<const Template> t = Load(name);
    return t ? t->Instantiate(parent) : nullptr;
}

GameObject* Template::Clone(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    TemplateScope scope(fmt::format("copy of {}", original->name()), const_cast<GameObject*>(original));
    Snapshot snapshot;
    Take(original, scope, snapshot);
    // This is the object's own flag, not whether it is active in its tree, so the copy of an
    // object kept under LoadObject's inactive holder can still be active.
    const bool active = original->activeSelf();
    Copier copier(snapshot, scope);
    GameObject* object = copier.Build(0, parent);
    copier.ReadFields();
    object->SetActive(active);
    return object;
}

GameObject* Template::BuiltObject(std::string_view name) {
    // Null also when the handle no longer gives an object; LoadObject then builds a new one and
    // replaces the entry.
    auto it = Objects().find(name);
    return it != Objects().end() ? it->second.get() : nullptr;
}

GameObject* Template::Copy(std::string_view name, Transform* parent) {
    // For three calls with "Row": the first instantiates the template directly, the second has
    // LoadObject build a kept object and clones it, and the third finds that object here. A name
    // copied once thus needs no kept object.
    if (GameObject* built = BuiltObject(name)) return Clone(built, parent);
    std::set<std::string, std::less<>>& copied = World::Current().Get<TemplateCache>().copied;
    if (!copied.contains(name)) {
        GameObject* copy = Instantiate(name, parent);
        // Recorded only on success, so a failed first copy is tried the same way again.
        if (copy) copied.emplace(name);
        return copy;
    }
    GameObject* object = LoadObject(name);
    return object ? Clone(object, parent) : nullptr;
}

GameObject* Template::LoadObject(std::string_view name) {
    if (GameObject* built = BuiltObject(name)) return built;
    std::shared_ptr<const Template> t = Load(name);
    if (!t) return nullptr;
    // One holder per thread, made on first need and again if its handle has become empty. Being
    // inactive, it keeps the objects below it from waking, whatever their own flags say.
    static thread_local Handle<GameObject> holder;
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
