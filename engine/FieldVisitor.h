#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Rect.h"

namespace engine {

template <typename... Args>
class Event;
class GameObject;
struct PersistentCall;
struct Sprite;
class RenderTexture;
class Texture;
class TemplateScope;
class FieldTape;
class Text;

// Reads a component's authored fields from a template record, or writes them into one. A field
// missing from a record keeps its value. References name objects by their path below the
// template's root ("" is the root itself); a referenced object that is missing, or lacks the
// field's component, is logged with the template and the path, and the field stays empty.
class FieldVisitor {
  public:
    FieldVisitor(const nlohmann::json& record, TemplateScope& scope);  // reading
    FieldVisitor(nlohmann::json& record, TemplateScope& scope);        // writing
    // Writing onto the end of a tape, or reading its entries [begin, end), for copying live objects.
    FieldVisitor(FieldTape* tape, TemplateScope& scope);
    FieldVisitor(const FieldTape* tape, std::size_t begin, std::size_t end, TemplateScope& scope);

    bool reading() const { return in_ != nullptr || readTape_ != nullptr; }
    bool Has(std::string_view name) const;

    void Field(std::string_view name, bool& v);
    void Field(std::string_view name, int& v);
    void Field(std::string_view name, float& v);
    void Field(std::string_view name, std::string& v);
    void Field(std::string_view name, Vector2& v);
    void Field(std::string_view name, Vector3& v);
    void Field(std::string_view name, Color& v);
    void Field(std::string_view name, Rect& v);
    void Field(std::string_view name, std::shared_ptr<const Sprite>& v);
    void Field(std::string_view name, std::shared_ptr<const Texture>& v);
    // A render texture asset by name: the one texture every field naming it shares.
    void Field(std::string_view name, std::shared_ptr<RenderTexture>& v);
    void Field(std::string_view name, std::vector<std::string>& v);

    // An enumeration by the names of its values (names[i] is value i).
    template <typename E, size_t N>
    void Enum(std::string_view name, E& v, const std::array<std::string_view, N>& names) {
        int index = static_cast<int>(v);
        EnumIndex(name, index, names.data(), static_cast<int>(N));
        v = static_cast<E>(index);
    }

    // A reference to a scene object or one of its components.
    template <typename T>
    void Ref(std::string_view name, Handle<T>& v) {
        if (!reading()) {
            WriteRef(name, v.get());
            return;
        }
        if (!Has(name)) return;
        Object* found = ReadRef(name);
        T* typed = found ? As<T>(found) : nullptr;
        if (found && !typed) MissingComponent(name);
        v = typed;
    }
    // The same for a scene object or a text, out of line: a class holding such handles need not
    // see their classes.
    void Ref(std::string_view name, Handle<GameObject>& v);
    void Ref(std::string_view name, Handle<Text>& v);

    // An event's persistent calls: [{"target": path, "method": name}, ...].
    template <typename... A>
    void Field(std::string_view name, Event<A...>& v) {
        Calls(name, v.persistentCalls());
    }

    // A list of records, each visited by `item`.
    template <typename T, typename Fn>
    void List(std::string_view name, std::vector<T>& list, Fn&& item) {
        if (reading()) {
            std::vector<T> read;
            bool found = ReadList(name, [&](FieldVisitor* nested) {
                T value{};
                if (nested) item(*nested, value);
                read.push_back(std::move(value));
            });
            if (found) list = std::move(read);
            return;
        }
        size_t next = 0;
        WriteList(name, list.size(), [&](FieldVisitor& nested) { item(nested, list[next++]); });
    }

    // A nested record, visited by `fields`.
    template <typename Fn>
    void Record(std::string_view name, Fn&& fields) {
        VisitRecord(name, [&](FieldVisitor& nested) { fields(nested); });
    }

    // Keys of the record no field asked for (reading only), for the loader's warnings.
    std::vector<std::string> UnusedKeys() const;
    TemplateScope& scope() { return *scope_; }

  private:
    enum class Kind { Boolean, Integer, Float, String, Array, Object };

    const nlohmann::json* Find(std::string_view name, Kind kind);
    // The record's member of that name, or null; Use marks a member as read.
    const nlohmann::json* Lookup(std::string_view name) const;
    void Use(const nlohmann::json* member);
    // A texture field, written and read by its name; null clears it.
    template <typename T, typename Loader>
    void TextureField(std::string_view name, std::shared_ptr<T>& v, Loader load);
    // One of 64 bits per key name: most fields a component names are absent from its record, and
    // the mask answers those without a lookup.
    static std::uint64_t KeyBit(std::string_view name) {
        return name.empty()
                   ? 1u
                   : std::uint64_t{1} << ((name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
                                           static_cast<unsigned char>(name.back())) &
                                          63);
    }
    // Reading: `each` once per element of the list (null for an element that is no record); false
    // when the record has no such list. Writing: `each` `count` times, each on a new record.
    bool ReadList(std::string_view name, const std::function<void(FieldVisitor*)>& each);
    void WriteList(std::string_view name, size_t count, const std::function<void(FieldVisitor&)>& each);
    void VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields);
    void EnumIndex(std::string_view name, int& index, const std::string_view* names, int count);
    Object* ReadRef(std::string_view name);
    void WriteRef(std::string_view name, Object* object);
    void MissingComponent(std::string_view name);
    void Calls(std::string_view name, std::vector<PersistentCall>& calls);
    void Invalid(std::string_view name, std::string_view expected);
    // The field done on a tape, when this visitor is on one.
    template <typename T>
    bool Taped(std::string_view name, T& v);

    template <typename T>
    static T* As(Object* o) {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        GameObject* go = OwnerOf(o);
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return go;
        } else {
            return dynamic_cast<T*>(
                FirstPart(go, [](Object* part) { return dynamic_cast<T*>(part) != nullptr; }));
        }
    }
    // The object itself, or a component's owner; null for anything else.
    static GameObject* OwnerOf(Object* o);
    // The object's transform or first component that `is` accepts.
    static Object* FirstPart(GameObject* go, const std::function<bool(Object*)>& is);

    const nlohmann::json* in_ = nullptr;
    nlohmann::json* out_ = nullptr;
    TemplateScope* scope_;
    std::uint64_t keyMask_ = 0;
    // Members read, for UnusedKeys. A record has a few: those are kept without an allocation.
    bool Used(const nlohmann::json* member) const;
    std::array<const nlohmann::json*, 8> used_{};
    std::size_t usedCount_ = 0;
    std::vector<const nlohmann::json*> usedMore_;  // past used_
    FieldTape* writeTape_ = nullptr;
    const FieldTape* readTape_ = nullptr;
    std::size_t pos_ = 0, end_ = 0;  // what is left of the tape's entries to read
};

}  // namespace engine
