#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/characters/Graphics.h"

namespace Zelt::Models {

// A point of the look presets' grid, packed into one integer: quality in bits 24-27, weather in
// 16-19, period in 8-11 and the time step in 0-5. A table's or a preset's dimension key holds the
// grid's sizes instead (0: the table does not vary along that dimension).
class Graphics::EnvKey {
  public:
    EnvKey() = default;
    explicit EnvKey(int32_t value) : key(value) {}
    EnvKey(int quality, int weather, int period, int time) : key(MakeKey(quality, weather, period, time)) {}

    static int32_t MakeKey(int quality, int weather, int period, int time);
    // The union of the field masks of the arguments (fields) that are not 0.
    static int32_t MaskKey(int quality, int weather, int period, int time);
    static int32_t MaskKey(EnvKey k) { return MaskKey(k.quality(), k.weather(), k.period(), k.time()); }

    int quality() const { return (key >> 24) & 0xF; }
    int weather() const { return (key >> 16) & 0xF; }
    int period() const { return (key >> 8) & 0xF; }
    int time() const { return key & 0x3F; }
    // Eight upper-case hexadecimal digits.
    std::string keyString() const;
    // "QQ/WW/PP/TTT".
    std::string keyStringEx() const;

    // The first record of the list whose key is `k`, or null.
    template <typename DATA>
    static DATA* Find(int32_t k, std::vector<DATA>& list) {
        for (DATA& data : list)
            if (data.key == k) return &data;
        return nullptr;
    }
    // The list rebuilt over the grid of the setup key's sizes (each at least 1), quality outermost
    // and time innermost: a record of the old list kept where it has the point's key, else the
    // creator's new one for it. Points off the grid are dropped. True when the list is not empty.
    template <typename DATA, typename Creator>
    static bool Build(EnvKey setupKey, std::vector<DATA>& list, Creator creator) {
        const auto size = [](int n) { return n < 1 ? 1 : n; };
        std::vector<DATA> built;
        for (int q = 0; q < size(setupKey.quality()); ++q)
            for (int w = 0; w < size(setupKey.weather()); ++w)
                for (int p = 0; p < size(setupKey.period()); ++p)
                    for (int t = 0; t < size(setupKey.time()); ++t) {
                        const int32_t k = MakeKey(q, w, p, t);
                        const DATA* old = Find(k, list);
                        built.push_back(old ? *old : creator(k));
                    }
        list = std::move(built);
        return !list.empty();
    }

    int32_t key = 0;
};

}  // namespace Zelt::Models
