#pragma once
#include <cstddef>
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
    static std::unordered_map<const std::type_info*, Step> steps;
    // Walks meet long runs of one type; the last one answers without a lookup.
    static const std::type_info* lastType = nullptr;
    static Step last{false, 0};
    const std::type_info* type = &typeid(*from);
    if (type != lastType) {
        auto it = steps.find(type);
        if (it == steps.end()) {
            To* to = dynamic_cast<To*>(from);
            Step step{to != nullptr, to ? reinterpret_cast<const volatile char*>(to) -
                                              reinterpret_cast<const volatile char*>(from)
                                        : 0};
            it = steps.emplace(type, step).first;
        }
        lastType = type;
        last = it->second;
    }
    if (!last.found) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + last.offset);
}

}  // namespace engine
