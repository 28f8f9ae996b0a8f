/*
 * Keeps fields as one flat run of entries, where a record or list stores the index just past its
 * members. Open sets that index provisionally and Close corrects it once the members are written;
 * lookups then hop from sibling to sibling with Next. SetCopies has to come before CopyOf, which
 * relies on the sorted pairs and the original root.
 */
#include "engine/FieldTape.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

std::pair<std::uint32_t, std::uint32_t> FieldTape::AddName(std::string_view name) {
    const auto at = static_cast<std::uint32_t>(names_.size());
    names_.append(name);
    return {at, static_cast<std::uint32_t>(name.size())};
}

std::size_t FieldTape::Open(std::string_view name) {
    // The size is taken before the push, so the entry starts out as an empty record: opened at
    // index 3, it ends at 4.
    entries_.push_back({AddName(name), Value(), entries_.size() + 1});
    return entries_.size() - 1;
}

std::size_t FieldTape::Find(std::size_t pos, std::size_t end, std::string_view name) const {
    for (std::size_t at = pos; at < end; at = Next(at)) {
        const auto [offset, size] = entries_[at].name;
        if (std::string_view(names_).substr(offset, size) == name) return at;
    }
    return end;
}

std::size_t FieldTape::ReadNested(std::size_t& pos, std::size_t end, std::string_view name) const {
    const std::size_t at = Find(pos, end, name);
    // Write leaves `end` at 0, so a plain value under this name counts as no record, and `pos`
    // stays put.
    if (at == end || entries_[at].end <= at) return end;
    pos = Next(at);
    return at;
}

void FieldTape::SetCopies(const GameObject* originalRoot,
                          std::vector<std::pair<const GameObject*, GameObject*>> copies) {
    originalRoot_ = originalRoot;
    copies_ = std::move(copies);
    std::sort(copies_.begin(), copies_.end());
}

// A component gives its owner's copy, not the matching component; FieldVisitor::Ref then looks for
// the wanted type on that object.
Object* FieldTape::CopyOf(Object* original) const {
    if (!original) return nullptr;
    const GameObject* owner = dynamic_cast<GameObject*>(original);
    if (!owner) {
        auto* component = dynamic_cast<Component*>(original);
        owner = component ? component->gameObject() : nullptr;
    }
    if (!owner) return original;
    auto it = std::lower_bound(copies_.begin(), copies_.end(),
                               std::make_pair(owner, static_cast<GameObject*>(nullptr)));
    if (it != copies_.end() && it->first == owner) return it->second;
    // Below the original but left out of the copy (being destroyed): there is nothing to point at.
    for (const Transform* t = owner->transform(); t; t = t->parent())
        if (t == originalRoot_->transform()) return nullptr;
    return original;
}

}  // namespace engine
