/*
 * Moves fields between live values and either a JSON record or a FieldTape, so that the same
 * visiting code can load, save and copy. The constructor sets one of in_, out_, readTape_ and
 * writeTape_, and that choice steers the calls that follow. JSON reads of plain values go through
 * Find, which checks the type, marks the member for UnusedKeys and reports a mismatch to the scope
 * while the value stays as it was. Nested records and lists get a visitor of their own. Tape reads
 * move pos_ forward, so fields must be asked for in the order they were written.
 */
#include "engine/FieldVisitor.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/FieldTape.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TemplateScope.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A reference as written, for log lines.
std::string Named(const json& reference) {
    // A string is shown without its JSON quotes, since the messages put their own around it.
    return reference.is_string() ? reference.get<std::string>() : Json::Excerpt(reference);
}

}  // namespace

FieldVisitor::FieldVisitor(const json& record, TemplateScope& scope) : in_(&record), scope_(&scope) {
    // A record that is no object leaves keyMask_ at 0, so Lookup finds nothing and does not search
    // it.
    if (!record.is_object()) return;
    for (auto it = record.begin(); it != record.end(); ++it) keyMask_ |= KeyBit(it.key());
}
// in_ stays null here, which is what makes reading() false; the tape writer below relies on the
// same.
FieldVisitor::FieldVisitor(json& record, TemplateScope& scope) : out_(&record), scope_(&scope) {}
FieldVisitor::FieldVisitor(FieldTape* tape, TemplateScope& scope) : scope_(&scope), writeTape_(tape) {}
FieldVisitor::FieldVisitor(const FieldTape* tape, std::size_t begin, std::size_t end, TemplateScope& scope)
    : scope_(&scope), readTape_(tape), pos_(begin), end_(end) {}

// Tells whether the visitor is on a tape, not whether the field was found. A caller must stop on
// true even for an absent field, because in_ and out_ are both null then.
template <typename T>
bool FieldVisitor::Taped(std::string_view name, T& v) {
    if (writeTape_) {
        writeTape_->Write(name, v);
    } else if (readTape_) {
        // The type must match the written one exactly, with no conversion between int and float.
        // An entry of another type is still passed over, and `v` keeps its value.
        if (const T* taped = readTape_->Read<T>(pos_, end_, name)) v = *taped;
    }
    return writeTape_ || readTape_;
}

bool FieldVisitor::ReadList(std::string_view name, const std::function<void(FieldVisitor*)>& each) {
    if (readTape_) {
        const std::size_t list = readTape_->ReadNested(pos_, end_, name);
        // False makes List keep the vector it has, while a list that is present but empty returns
        // true and empties it.
        if (list == end_) return false;
        // Items are nameless records, so an item's members start one past it. A list at 4 with two
        // items of two plain fields has its items at 5 and 8 and ends at 11; the first item's
        // members are 6 and 7.
        for (std::size_t item = list + 1; item < readTape_->End(list); item = readTape_->Next(item)) {
            FieldVisitor nested(readTape_, item + 1, readTape_->End(item), *scope_);
            each(&nested);
        }
        return true;
    }
    const json* array = Find(name, Kind::Array);
    if (!array) return false;
    for (const json& record : *array) {
        if (!record.is_object()) {
            // List adds a default-made element for null, so in [{...}, 5, {...}] the last record
            // still lands at index 2.
            each(nullptr);
            continue;
        }
        FieldVisitor nested(record, *scope_);
        each(&nested);
    }
    return true;
}

void FieldVisitor::WriteList(std::string_view name, size_t count,
                             const std::function<void(FieldVisitor&)>& each) {
    if (writeTape_) {
        const std::size_t list = writeTape_->Open(name);
        for (size_t i = 0; i < count; ++i) {
            const std::size_t item = writeTape_->Open("");
            // The nested visitor appends to the same tape, so whatever it writes falls between
            // this item's Open and Close.
            FieldVisitor nested(writeTape_, *scope_);
            each(nested);
            // Close takes the tape's present length as the end, so it must run after the item's
            // last member and before the next Open.
            writeTape_->Close(item);
        }
        writeTape_->Close(list);
        return;
    }
    // Made an array from the start, so that no items are written as [] and not as null, which
    // ReadList would report as the wrong type.
    json array = json::array();
    for (size_t i = 0; i < count; ++i) {
        json record = json::object();
        FieldVisitor nested(record, *scope_);
        each(nested);
        // Moved only once `each` is done, as the nested visitor writes through a pointer to
        // `record`.
        array.push_back(std::move(record));
    }
    (*out_)[std::string(name)] = std::move(array);
}

void FieldVisitor::VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields) {
    if (writeTape_) {
        const std::size_t record = writeTape_->Open(name);
        FieldVisitor nested(writeTape_, *scope_);
        fields(nested);
        writeTape_->Close(record);
        return;
    }
    if (readTape_) {
        // ReadNested has already moved pos_ past the whole record, so the outer visitor goes on
        // after it however many members `fields` reads.
        const std::size_t record = readTape_->ReadNested(pos_, end_, name);
        // Without the record `fields` is not called at all, and the values it would visit stay as
        // they are.
        if (record == end_) return;
        FieldVisitor nested(readTape_, record + 1, readTape_->End(record), *scope_);
        fields(nested);
        return;
    }
    if (reading()) {
        if (const json* record = Find(name, Kind::Object)) {
            // The nested visitor keeps its own marks of what was read, so the outer UnusedKeys
            // speaks of this record's name but not of the keys inside it.
            FieldVisitor nested(*record, *scope_);
            fields(nested);
        }
        return;
    }
    json record = json::object();
    FieldVisitor nested(record, *scope_);
    fields(nested);
    (*out_)[std::string(name)] = std::move(record);
}

// On a tape this looks from pos_ onwards without moving it, so an entry already passed is not
// seen. In JSON a member that is null counts as present. When writing, the answer is false.
bool FieldVisitor::Has(std::string_view name) const {
    return readTape_ ? readTape_->Has(pos_, end_, name) : Lookup(name) != nullptr;
}

const json* FieldVisitor::Lookup(std::string_view name) const {
    // A clear bit proves the key absent, but a set one may belong to another key: "a" and "q" both
    // give bit 11, since 7 + 97 * 4 = 395 and 7 + 113 * 4 = 459 are equal modulo 64. The mask is
    // also 0 when writing, which keeps the null in_ from being reached.
    if (!(keyMask_ & KeyBit(name))) return nullptr;
    auto found = in_->find(name);
    return found == in_->end() ? nullptr : &*found;
}

bool FieldVisitor::Used(const json* member) const {
    // usedCount_ counts the overflow too, so it is capped at the array's size: after ten members,
    // eight are here and two in usedMore_.
    const auto inlineEnd = used_.begin() + std::min(usedCount_, used_.size());
    return std::find(used_.begin(), inlineEnd, member) != inlineEnd ||
           std::find(usedMore_.begin(), usedMore_.end(), member) != usedMore_.end();
}

void FieldVisitor::Use(const json* member) {
    // A member asked for twice, as when Lookup and Find both lead here, takes one slot.
    if (!member || Used(member)) return;
    if (usedCount_ < used_.size())
        used_[usedCount_] = member;
    else
        usedMore_.push_back(member);
    ++usedCount_;
}

const json* FieldVisitor::Find(std::string_view name, Kind kind) {
    // Indexed by the value of Kind, so the order must follow that enumeration.
    static constexpr json::value_t kTypes[] = {json::value_t::boolean,      json::value_t::number_integer,
                                               json::value_t::number_float, json::value_t::string,
                                               json::value_t::array,        json::value_t::object};
    const json::value_t type = kTypes[static_cast<int>(kind)];
    const json* found = Lookup(name);
    if (!found) return nullptr;
    // Marked before the type check, so a member of the wrong type is reported once as invalid and
    // not again as unused.
    Use(found);
    const json& v = *found;
    // The JSON library parses 3 as an unsigned number, a type of its own, so an exact comparison
    // would refuse it. Integers pass for a float field, but 3.0 does not pass for an integer one.
    bool ok = v.type() == type || (type == json::value_t::number_float && v.is_number()) ||
              (type == json::value_t::number_integer && v.is_number_integer());
    if (!ok) {
        Invalid(name, json(type).type_name());
        return nullptr;
    }
    return &v;
}

void FieldVisitor::Invalid(std::string_view name, std::string_view expected) {
    // The member is looked up again without a check, so `name` must be in the record; callers get
    // here only after Find or Lookup has returned it.
    scope_->Error(
        fmt::format("field \"{}\" is not {} ({})", name, expected, Json::Excerpt(*in_->find(name))));
}

std::vector<std::string> FieldVisitor::UnusedKeys() const {
    std::vector<std::string> unused;
    // Tape and writing visitors have no in_ and give an empty list. A record that is no object has
    // no keys to ask for.
    if (!in_ || !in_->is_object()) return unused;
    // "type" and "drawn" are the template loader's own.
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        // Members are matched by address, so the record must not be changed between reading its
        // fields and this call.
        if (it.key() != "type" && it.key() != "drawn" && !Used(&*it)) unused.push_back(it.key());
    }
    return unused;
}

void FieldVisitor::Field(std::string_view name, bool& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v;
    } else if (const json* j = Find(name, Kind::Boolean)) {
        v = j->get<bool>();
    }
}

void FieldVisitor::Field(std::string_view name, int& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v;
    } else if (const json* j = Find(name, Kind::Integer)) {
        // Find lets integers of any size through, so the range is checked here; a number that does
        // not fit is logged and `v` keeps its value.
        if (std::optional<int> n = Json::Int(*j))
            v = *n;
        else
            Invalid(name, "an integer in the range of int");
    }
}

void FieldVisitor::Field(std::string_view name, float& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v;
    } else if (const json* j = Find(name, Kind::Float)) {
        if (std::optional<float> f = Json::Float(*j))
            v = *f;
        else
            Invalid(name, "a number in the range of float");
    }
}

void FieldVisitor::Field(std::string_view name, std::string& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v;
    } else if (const json* j = Find(name, Kind::String)) {
        v = j->get<std::string>();
    }
}

void FieldVisitor::Field(std::string_view name, std::vector<std::string>& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v;
        return;
    }
    const json* j = Find(name, Kind::Array);
    if (!j) return;
    v.clear();
    // The list replaces the old one. An item that is no string is kept as its JSON text, so 5
    // becomes "5".
    for (const auto& item : *j) v.push_back(item.is_string() ? item.get<std::string>() : item.dump());
}

void FieldVisitor::Field(std::string_view name, Vector2& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = {v.x, v.y};
    } else if (const json* j = Find(name, Kind::Array)) {
        float f[2];
        if (Json::Floats(*j, f, 2))
            v = {f[0], f[1]};
        else
            Invalid(name, "two numbers in float range");
    }
}

void FieldVisitor::Field(std::string_view name, Vector3& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = {v.x, v.y, v.z};
    } else if (const json* j = Find(name, Kind::Array)) {
        // Zeros stand in for a missing third number: [1, 2] fails as three numbers, passes as two
        // and gives (1, 2, 0).
        float f[3] = {0, 0, 0};
        if (Json::Floats(*j, f, 3) || Json::Floats(*j, f, 2))
            v = {f[0], f[1], f[2]};
        else
            Invalid(name, "two or three numbers in float range");
    }
}

void FieldVisitor::Field(std::string_view name, Color& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = {v.r, v.g, v.b, v.a};
    } else if (const json* j = Find(name, Kind::Array)) {
        // Alpha starts at 1, so a colour of three numbers comes out opaque.
        float f[4] = {0, 0, 0, 1};
        if (Json::Floats(*j, f, 4) || Json::Floats(*j, f, 3))
            v = {f[0], f[1], f[2], f[3]};
        else
            Invalid(name, "three or four numbers in float range");
    }
}

void FieldVisitor::Field(std::string_view name, Rect& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = {v.x, v.y, v.width, v.height};
    } else if (const json* j = Find(name, Kind::Array)) {
        float f[4];
        if (Json::Floats(*j, f, 4))
            v = {f[0], f[1], f[2], f[3]};
        else
            Invalid(name, "four numbers in float range");
    }
}

template <typename T, typename Loader>
void FieldVisitor::TextureField(std::string_view name, std::shared_ptr<T>& v, Loader load) {
    if (Taped(name, v)) return;
    if (!reading()) {
        (*out_)[std::string(name)] = v ? json(v->name()) : json(nullptr);
        return;
    }
    // Null is handled ahead of Find, which accepts only a string here and would report it. Lookup
    // does not mark the member, so Use has to.
    if (const json* member = Lookup(name); member && member->is_null()) {
        Use(member);
        v.reset();
        return;
    }
    const json* j = Find(name, Kind::String);
    if (!j) return;
    // Assigned before the check: a name that fails to load leaves the field empty, whereas a
    // member of the wrong type leaves the old texture.
    v = load(j->get<std::string>());
    if (!v) scope_->Error(fmt::format("field \"{}\": no texture \"{}\"", name, j->get<std::string>()));
}

void FieldVisitor::Field(std::string_view name, std::shared_ptr<const Texture>& v) {
    TextureField(name, v, [](const std::string& file) { return Texture::Load(file); });
}

void FieldVisitor::Field(std::string_view name, std::shared_ptr<RenderTexture>& v) {
    TextureField(name, v, [](const std::string& file) { return RenderTexture::Load(file); });
}

// A sprite is {"atlas": name, "sprite": name} or {"texture": name} (the whole texture).
void FieldVisitor::Field(std::string_view name, std::shared_ptr<const Sprite>& v) {
    if (Taped(name, v)) return;
    if (!reading()) {
        // A sprite with neither an atlas nor a texture is written as null, the same as no sprite,
        // and reading that clears the field.
        json j = nullptr;
        if (v && !v->atlas.empty())
            j = {{"atlas", v->atlas}, {"sprite", v->name}};
        else if (v && v->texture)
            j = {{"texture", v->texture->name()}};
        (*out_)[std::string(name)] = j;
        return;
    }
    if (const json* member = Lookup(name); member && member->is_null()) {
        Use(member);
        v.reset();
        return;
    }
    const json* j = Find(name, Kind::Object);
    if (!j) return;
    // Both names are needed for the atlas form, which wins when "texture" is there too. A record
    // with only "atlas" falls through to the error at the end, and the field keeps its sprite.
    if (j->contains("atlas") && (*j)["atlas"].is_string() && j->contains("sprite") &&
        (*j)["sprite"].is_string()) {
        std::string atlasName = (*j)["atlas"].get<std::string>();
        std::string spriteName = (*j)["sprite"].get<std::string>();
        std::shared_ptr<const SpriteAtlas> atlas = SpriteAtlas::Load(atlasName);
        v = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if (!v)
            scope_->Error(
                fmt::format("field \"{}\": no sprite \"{}\" in atlas \"{}\"", name, spriteName, atlasName));
    } else if (j->contains("texture") && (*j)["texture"].is_string()) {
        std::string textureName = (*j)["texture"].get<std::string>();
        std::shared_ptr<const Texture> texture = Texture::Load(textureName);
        v = texture ? Sprite::FromTexture(texture) : nullptr;
        if (!v) scope_->Error(fmt::format("field \"{}\": no texture \"{}\"", name, textureName));
    } else {
        Invalid(name, "{\"atlas\", \"sprite\"} or {\"texture\"}");
    }
}

void FieldVisitor::EnumIndex(std::string_view name, int& index, const std::string_view* names, int count) {
    // A tape carries the bare index as an int, so a value without a name is copied unchanged.
    if (Taped(name, index)) return;
    // In JSON an index without a name is written as digits: 7 among three names gives "7".
    if (!reading()) {
        (*out_)[std::string(name)] =
            index >= 0 && index < count ? std::string(names[index]) : std::to_string(index);
        return;
    }
    const json* j = Find(name, Kind::String);
    if (!j) return;
    const std::string& text = j->get_ref<const std::string&>();
    for (int i = 0; i < count; ++i) {
        if (names[i] == text) {
            index = i;
            return;
        }
    }
    // `index` is untouched here, so Enum assigns back the value it started with.
    scope_->Error(fmt::format("field \"{}\": unknown value \"{}\"", name, text));
}

// The explicit template argument is needed: a plain Ref(name, v) would pick this overload again
// and recurse without end.
void FieldVisitor::Ref(std::string_view name, Handle<GameObject>& v) { Ref<GameObject>(name, v); }

Object* FieldVisitor::ReadRef(std::string_view name) {
    if (readTape_) {
        // Read with the one handle type WriteRef stores, whatever the field's own type, since the
        // tape matches types exactly.
        const Handle<Object>* taped = readTape_->Read<Handle<Object>>(pos_, end_, name);
        return taped ? readTape_->CopyOf(taped->get()) : nullptr;
    }
    // Dereferenced unchecked, so the name must be present; Ref asks Has first. A null reference
    // then empties the handle without a message, while one that does not resolve empties it and is
    // logged.
    const json& reference = *Lookup(name);
    Use(&reference);
    if (reference.is_null()) return nullptr;
    Object* found = scope_->Resolve(reference);
    if (!found)
        scope_->Error(fmt::format("field \"{}\" refers to a missing child \"{}\"", name, Named(reference)));
    return found;
}

void FieldVisitor::WriteRef(std::string_view name, Object* object) {
    if (writeTape_) {
        writeTape_->Write(name, Handle<Object>(object));
        return;
    }
    (*out_)[std::string(name)] = scope_->ReferenceTo(object);
}

GameObject* FieldVisitor::OwnerOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

Object* FieldVisitor::FirstPart(GameObject* go, const std::function<bool(Object*)>& is) {
    // The transform is tried ahead of the component list, and the first match wins: of two
    // components of the wanted type, the reference gets the earlier in GetComponents order.
    if (is(go->transform())) return go->transform();
    for (Component* c : go->GetComponents<Component>())
        if (is(c)) return c;
    return nullptr;
}

void FieldVisitor::MissingComponent(std::string_view name) {
    // A tape holds a handle and no written path, so there is no reference to quote, and in_ is
    // null.
    if (readTape_) {
        scope_->Error(
            fmt::format("field \"{}\": its copied object lacks the component the field needs", name));
        return;
    }
    const json& reference = *in_->find(name);
    scope_->Error(fmt::format("field \"{}\": child \"{}\" lacks the component the field needs", name,
                              Named(reference)));
}

void FieldVisitor::Calls(std::string_view name, std::vector<PersistentCall>& calls) {
    if (writeTape_) {
        writeTape_->Write(name, calls);
        return;
    }
    if (readTape_) {
        const auto* taped = readTape_->Read<std::vector<PersistentCall>>(pos_, end_, name);
        if (!taped) return;
        // Cleared only once the entry is found, so a field absent from the tape keeps its calls.
        calls.clear();
        for (const PersistentCall& call : *taped) {
            auto* go = dynamic_cast<GameObject*>(readTape_->CopyOf(call.target.get()));
            // CopyOf gives null for an object left out of the copy. Only that call is dropped:
            // three calls with one such target leave two.
            if (!go) {
                scope_->Error(fmt::format("field \"{}\": a call's target is not copied", name));
                continue;
            }
            calls.push_back({go, call.method});
        }
        return;
    }
    if (!reading()) {
        json array = json::array();
        for (const PersistentCall& call : calls) {
            array.push_back({{"target", scope_->ReferenceTo(call.target.get())}, {"method", call.method}});
        }
        (*out_)[std::string(name)] = std::move(array);
        return;
    }
    const json* array = Find(name, Kind::Array);
    if (!array) return;
    // An empty array therefore removes the calls the field had, while a missing or mistyped one
    // keeps them.
    calls.clear();
    for (const auto& record : *array) {
        if (!record.is_object() || !record.contains("method") || !record["method"].is_string()) {
            scope_->Error(
                fmt::format("field \"{}\": a call needs a \"method\" ({})", name, Json::Excerpt(record)));
            continue;
        }
        json target = record.contains("target") ? record["target"] : json("");
        Object* found = scope_->Resolve(target);
        // Only a GameObject will do as a target; unlike Ref, this does not go from a component to
        // its owner. A failed cast skips this call and reading goes on with the next.
        auto* go = dynamic_cast<GameObject*>(found);
        if (!go) {
            scope_->Error(
                fmt::format("field \"{}\": call target \"{}\" is a missing child", name, Named(target)));
            continue;
        }
        calls.push_back({go, record["method"].get<std::string>()});
    }
}

}  // namespace engine
