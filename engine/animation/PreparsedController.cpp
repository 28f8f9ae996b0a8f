/*
 * Turns a controller graph into bytes and back. Transfer and the Fields overloads list the members
 * once, and the Writer or Reader passed as io decides the direction, so both sides share one
 * order. A form is kMagic, the text's size, the text, a checksum and the payload that holds the
 * graph. Load takes a stamp off the front of the file, then goes straight to ReadChecked when the
 * stamp matches the asset, or through Read, which compares the text first. Null means the form was
 * declined.
 */
#include "engine/animation/PreparsedController.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "BuildPaths.h"
#include "engine/ContentStamp.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {

using json = nlohmann::json;
using C = AnimatorController;

// The digit moves on with every change of the layout below.
constexpr std::string_view kMagic = "BBCTRL5\n";

// Ignores const, so one Fields overload serves both the const record a Writer passes and the
// mutable one a Reader fills.
template <typename T, typename U>
concept Is = std::is_same_v<std::remove_const_t<T>, U>;
// These are copied as raw memory, so a form depends on the type sizes and byte order of the
// program that wrote it.
template <typename T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// The records of the graph, one function each for writing and reading.
template <typename IO, Is<AnimatorControllerParameter> T>
void Fields(IO& io, T& p) {
    // The order of these calls is the order of the bytes. The checksum covers the bytes and not
    // their meaning, so after a change of order, member or type only a new kMagic keeps older
    // forms from being misread.
    io(p.name), io(p.nameHash), io(p.type), io(p.defaultFloat), io(p.defaultInt), io(p.defaultBool);
}
template <typename IO, Is<C::Condition> T>
void Fields(IO& io, T& c) {
    io(c.parameter), io(c.mode), io(c.ofFloat), io(c.threshold);
}
template <typename IO, Is<C::Transition> T>
void Fields(IO& io, T& t) {
    io(t.targetKind), io(t.target), io(t.from), io(t.conditions), io(t.gate), io(t.hasExitTime);
    io(t.exitTime), io(t.duration), io(t.fixedDuration), io(t.offset), io(t.interruption);
    io(t.canTransitionToSelf), io(t.triggers);
}
template <typename IO, Is<C::State> T>
void Fields(IO& io, T& s) {
    io(s.name), io(s.fullPath), io(s.shortNameHash), io(s.fullPathHash), io(s.tag), io(s.tagHash);
    io(s.layer), io(s.machine), io(s.clipSlot), io(s.duration), io(s.speed), io(s.speedParameter);
    io(s.loop), io(s.rootMotion), io(s.transitions), io(s.exitTimes), io(s.behaviours);
}
template <typename IO, Is<C::Machine> T>
void Fields(IO& io, T& m) {
    io(m.name), io(m.fullPath), io(m.fullPathHash), io(m.layer), io(m.parent), io(m.defaultKind);
    io(m.defaultTarget), io(m.entry), io(m.entryKey), io(m.entryByKey), io(m.entryUnkeyed), io(m.exits);
    io(m.behaviours);
}
template <typename IO, Is<C::Layer> T>
void Fields(IO& io, T& l) {
    io(l.name), io(l.weight), io(l.ikPass), io(l.machine), io(l.anyState), io(l.anyStateExitTime);
    io(l.anyStateUngated), io(l.anyStateGates), io(l.anyStateGateOf), io(l.behindGate), io(l.behindGateStart);
    io(l.gateKey), io(l.behindGateKeyed), io(l.behindGateKeyedStart);
}
template <typename IO, Is<C::Behaviour> T>
void Fields(IO& io, T& b) {
    io(b.type), io.Record(b.fields), io(b.where);
}
template <typename IO, Is<AnimationEvent> T>
void Fields(IO& io, T& e) {
    io(e.time), io(e.functionName), io(e.intParameter), io(e.floatParameter), io(e.stringParameter);
}
template <typename IO, Is<RootKey> T>
void Fields(IO& io, T& k) {
    io(k.time), io(k.position.x), io(k.position.y), io(k.position.z), io(k.turn);
}
template <typename IO, Is<C::ClipSlot> T>
void Fields(IO& io, T& slot) {
    // The name has to go first: the Writer looks up the inline clip by it, and the Reader needs it
    // to load or build the clip.
    io(slot.name), io.Clip(slot);
}

using InlineClips = std::map<std::string, std::shared_ptr<const AnimationClip>>;

// Appends values to bytes, choosing the encoding by type at compile time; a type that is not
// plain, a string, a list or a pair needs a Fields overload.
class Writer {
  public:
    explicit Writer(InlineClips inlined) : inlined_(std::move(inlined)) {}
    std::string bytes;

    template <typename T>
    void operator()(const T& value) {
        if constexpr (Plain<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (Is<T, std::string>) {
            (*this)(uint64_t{value.size()});
            // The count goes ahead of the characters: "Run" takes eight bytes for the 3, then
            // three more.
            bytes += value;
        } else if constexpr (IsList<T>::value) {
            (*this)(uint64_t{value.size()});
            for (const auto& item : value) (*this)(item);
        } else if constexpr (IsPair<T>::value) {
            (*this)(value.first), (*this)(value.second);
        } else {
            Fields(*this, value);
        }
    }
    void Record(const std::shared_ptr<const json>& record) { (*this)(record->dump()); }
    // An inline clip is kept whole; one loaded by asset name is loaded again.
    void Clip(const C::ClipSlot& slot) {
        // The flag written next tells the Reader whether clip data follows. For a clip that is not
        // inline, the flag is all that is written after the name.
        const auto clip = inlined_.find(slot.name);
        (*this)(clip != inlined_.end());
        if (clip == inlined_.end()) return;
        (*this)(clip->second->length()), (*this)(clip->second->isLooping());
        (*this)(clip->second->events()), (*this)(clip->second->rootKeys());
    }

  private:
    InlineClips inlined_;
};

// Every read checks what is left first; once one fails the rest read nothing.
class Reader {
  public:
    // bytes_, taken_ and the keys of records_ are views into the caller's buffer, which must
    // outlive the Reader.
    Reader(std::string_view bytes, std::vector<std::string>& problems) : bytes_(bytes), problems_(problems) {}
    // Bytes left over count as a failure too, so this is meaningful only after the whole graph has
    // been read.
    bool ok() const { return ok_ && bytes_.empty(); }

    template <typename T>
    void operator()(T& value) {
        if (!ok_) return;
        if constexpr (Is<T, bool>) {
            // Read through a byte because a bool may not hold any other pattern than its two
            // values; a 2 here fails the read instead.
            uint8_t raw = 0;
            (*this)(raw);
            ok_ = ok_ && raw <= 1;
            value = raw == 1;
        } else if constexpr (Plain<T>) {
            // Copied with memcpy because values lie in the form without alignment.
            if (Take(sizeof value)) std::memcpy(&value, taken_.data(), sizeof value);
        } else if constexpr (Is<T, std::string>) {
            if (uint64_t size = 0; Size(size) && Take(size)) value.assign(taken_);
        } else if constexpr (IsList<T>::value) {
            uint64_t size = 0;
            if (!Size(size)) return;
            value.resize(size);
            // After a failure the loop still runs, but each call returns at once and the remaining
            // items keep their defaults.
            for (auto& item : value) (*this)(item);
        } else if constexpr (IsPair<T>::value) {
            (*this)(value.first), (*this)(value.second);
        } else {
            Fields(*this, value);
        }
    }
    // Many behaviours carry the same fields; the records are never written to, so one serves all.
    void Record(std::shared_ptr<const json>& record) {
        uint64_t size = 0;
        if (!Size(size) || !Take(size)) return;
        // Keyed by the record's exact text. A record that fails to parse leaves a null entry
        // behind, but ok_ is then false and nothing looks it up again.
        std::shared_ptr<const json>& shared = records_[taken_];
        if (!shared) {
            std::string error;
            json read = Json::Parse(taken_, error);
            ok_ = !read.is_discarded();
            if (!ok_) return;
            shared = std::make_shared<const json>(std::move(read));
        }
        record = shared;
    }
    void Clip(C::ClipSlot& slot) {
        bool inlined = false;
        (*this)(inlined);
        // A failed read leaves the flag false, which would otherwise be taken as a clip to load by
        // name.
        if (!ok_) return;
        if (!inlined) {
            // Trouble with this clip goes to problems_ and does not touch ok_, so the rest of the
            // graph is still read.
            slot.clip = AnimationClip::Load(slot.name, problems_);
            return;
        }
        float length = 0.0f;
        bool loop = false;
        std::vector<AnimationEvent> events;
        std::vector<RootKey> root;
        (*this)(length), (*this)(loop), (*this)(events), (*this)(root);
        // The clip is built only once all four parts have been read, never from half of them.
        if (ok_)
            slot.clip =
                std::make_shared<AnimationClip>(slot.name, length, loop, std::move(events), std::move(root));
    }

  private:
    bool Take(uint64_t n) {
        ok_ = ok_ && n <= bytes_.size();
        if (!ok_) return false;
        // Each Take replaces taken_, so it has to be used or copied before the next read.
        taken_ = bytes_.substr(0, n);
        bytes_.remove_prefix(n);
        return true;
    }
    // A count of items is never more than the bytes left, each item taking one at least.
    bool Size(uint64_t& size) {
        (*this)(size);
        // With 40 bytes left after the count, 40 passes and 41 fails, before a list is resized to
        // it.
        ok_ = ok_ && size <= bytes_.size();
        return ok_;
    }
    std::string_view bytes_;
    std::string_view taken_;
    std::vector<std::string>& problems_;
    std::map<std::string_view, std::shared_ptr<const json>> records_;
    bool ok_ = true;
};

}  // namespace

// Graph is const when writing and mutable when reading. The lookup tables by hash, name and path
// are carried as they stand, so nothing is rebuilt after a read.
template <typename IO, typename Graph>
void PreparsedController::Transfer(IO& io, Graph& c) {
    io(c.parameters_), io(c.parameterByHash_), io(c.parameterByName_), io(c.nameBits_), io(c.gatesOf_);
    io(c.gatesOfStart_), io(c.layers_), io(c.machines_), io(c.states_), io(c.stateByPath_),
        io(c.stateByName_);
    io(c.behaviours_), io(c.clipSlots_);
}

// Parsed under an empty name, since the payload holds none; whoever reads the form supplies it.
std::string PreparsedController::Write(std::string_view text) {
    std::vector<std::string> problems;
    const std::shared_ptr<const AnimatorController> controller =
        AnimatorController::Parse("", text, problems);
    return controller && problems.empty() ? Write(*controller, text) : std::string();
}

std::string PreparsedController::Write(const AnimatorController& controller, std::string_view text) {
    // The inline clips as the reader takes them: by name, the last of a name. They are kept whole,
    // so start-up reads no JSON for them; one with problems leaves the controller to its text.
    std::string error;
    const json root = Json::Parse(text, error);
    std::map<std::string, const json*> records;
    if (auto clips = root.find("clips"); clips != root.end()) {
        // Assigning by key lets a later record replace an earlier one: of two named "Run", the
        // second stays.
        for (const json& record : *clips) records[record.at("name").get<std::string>()] = &record;
    }
    InlineClips inlined;
    for (const auto& [name, record] : records) {
        std::vector<std::string> problems;
        std::shared_ptr<const AnimationClip> clip = AnimationClip::FromJson(name, *record, problems);
        if (!clip || !problems.empty()) return std::string();
        inlined.emplace(name, std::move(clip));
    }
    // The payload gets a Writer of its own because its checksum stands ahead of it in the form and
    // must be known first.
    Writer payload(std::move(inlined));
    Transfer(payload, controller);
    Writer form({});
    form.bytes = kMagic;
    form(std::string(text));
    // ReadChecked takes a uint64_t from this place, so the checksum has to be written in that
    // width.
    form(FormChecksum(payload.bytes));
    return form.bytes + payload.bytes;
}

std::shared_ptr<const AnimatorController> PreparsedController::Read(std::string name, std::string_view text,
                                                                    std::string_view form,
                                                                    std::vector<std::string>& problems) {
    const size_t head = kMagic.size() + sizeof(uint64_t);
    // The length is tested first, because substr throws when its start lies past the end. The
    // magic and the stored size are left to ReadChecked.
    if (form.size() < head + text.size() || form.substr(head, text.size()) != text) return nullptr;
    return ReadChecked(std::move(name), text.size(), form, problems);
}

std::shared_ptr<const AnimatorController> PreparsedController::ReadChecked(
    std::string name, uint64_t textSize, std::string_view form, std::vector<std::string>& problems) {
    // The magic and the size take eight bytes each, so the text starts at 16. With a text of 100
    // bytes the checksum is at 116 and the payload at 124.
    const size_t head = kMagic.size() + sizeof(uint64_t);
    if (form.size() < head || form.substr(0, kMagic.size()) != kMagic) return nullptr;
    uint64_t size = 0;
    std::memcpy(&size, form.data() + kMagic.size(), sizeof size);
    // Written as subtractions, each covered by the test before it, because adding a huge stored
    // size to head could wrap around and pass.
    if (size != textSize || form.size() - head < size || form.size() - head - size < sizeof(uint64_t))
        return nullptr;
    uint64_t checksum = 0;
    std::memcpy(&checksum, form.data() + head + size, sizeof checksum);
    const std::string_view payload = form.substr(head + size + sizeof checksum);
    // Tested before the graph is built, so a payload with changed bytes is declined early.
    if (FormChecksum(payload) != checksum) return nullptr;
    std::shared_ptr<AnimatorController> controller(new AnimatorController(std::move(name)));
    // Kept apart from the caller's list until the form is accepted: a declined form leaves
    // problems untouched, and the accepted ones gain the controller's name.
    std::vector<std::string> clipProblems;
    Reader in(payload, clipProblems);
    Transfer(in, *controller);
    if (!in.ok()) return nullptr;
    for (const std::string& problem : clipProblems)
        problems.push_back(fmt::format("controller \"{}\" {}", controller->name(), problem));
    return controller;
}

std::shared_ptr<const AnimatorController> PreparsedController::Load(std::string_view assetName,
                                                                    std::vector<std::string>& problems) {
    // A text laid over the built-in one by a content pack has no form of its own.
    if (Resources::IsOverridden(assetName)) return nullptr;
    const std::optional<std::filesystem::path> file = Resources::FindFile(assetName);
    // Without a stamp of the asset's file there is nothing to compare with, so the form is not
    // even opened.
    const std::optional<ContentStamp> source = file ? ContentStamp::Of(*file) : std::nullopt;
    const std::optional<MappedFile> mapped =
        source ? MappedFile::Open(PathOf(assetName), true) : std::nullopt;
    if (!mapped) return nullptr;
    std::string_view form = mapped->bytes();
    // Take has to move form past the stamp, since both readers expect kMagic at its front. The
    // mapping stays open until the return, and the controller keeps copies of what it reads.
    const std::optional<ContentStamp> stamped = ContentStamp::Take(form);
    if (!stamped) return nullptr;
    // The text is the one the form was made from while its file is as the build read it;
    // otherwise it is read and compared whole.
    if (*stamped == *source) return ReadChecked(std::string(assetName), source->size, form, problems);
    // A file that was only touched has a new modification time but the same text, and its form is
    // still accepted this way.
    const std::optional<std::string> text = Files::ReadAll(*file);
    return text ? Read(std::string(assetName), *text, form, problems) : nullptr;
}

// The suffix is added to the name rather than replacing an extension, so "hero.v2" gives
// "hero.v2.ctrl" and stays distinct from "hero".
std::filesystem::path PreparsedController::PathOf(std::string_view assetName) {
    std::filesystem::path path = BASEBALL_PREPARSED_DIR;
    path /= std::string(assetName) + ".ctrl";
    return path;
}

}  // namespace engine
