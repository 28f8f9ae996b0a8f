#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// A dynamic_cast for the UI's hot walks (draw order, hit tests, layout). A failed dynamic_cast
// across interfaces compares type names all the way up the class tree; but from a given dynamic
// type the step to a To part is always the same (or always absent), so it is found once per type
// and kept. From must be polymorphic and To must not be reached through a virtual base.
template <typename To, typename From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
    if (!from) return nullptr;
    struct Step {
        bool found;
        std::ptrdiff_t offset;
    };
    struct Recent {
        const std::type_info* type = nullptr;
        Step step{false, 0};
    };
    // Each thread keeps its own, so walks of several worlds at once never share one.
    static thread_local std::unordered_map<const std::type_info*, Step> steps;
    // Walks meet a handful of types over and over; a small table by type answers them without a
    // hash lookup.
    static thread_local std::array<Recent, 16> recent;
    const std::type_info* type = &typeid(*from);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (slot.type != type) {
        auto it = steps.find(type);
        if (it == steps.end()) {
            To* to = dynamic_cast<To*>(from);
            Step step{to != nullptr, to ? reinterpret_cast<const volatile char*>(to) -
                                              reinterpret_cast<const volatile char*>(from)
                                        : 0};
            it = steps.emplace(type, step).first;
        }
        slot = {type, it->second};
    }
    const Step& last = slot.step;
    if (!last.found) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + last.offset);
}

}  // namespace engine
