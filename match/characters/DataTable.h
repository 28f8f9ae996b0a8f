#pragma once
#include <string>
#include <vector>

#include "match/characters/EnvKey.h"

namespace Zelt::Models {

// One setter's preset values over the grid: its key is the grid's sizes, mask the fields it
// varies along. `obj` is a label for the data's authors.
template <typename DATA>
class Graphics::DataTable : public Graphics::EnvKey {
  public:
    int32_t mask = 0;
    std::vector<DATA> datas;
    std::string obj;

    // The records rebuilt over the setup key's grid, a missing point made from `def` (or zero
    // values); on success the table takes the setup key and its mask.
    bool Build(EnvKey setupKey, const DATA* def = nullptr) {
        const bool built = EnvKey::Build(setupKey, datas, [def](int32_t k) {
            DATA data;
            if (def) data.CopyBy(*def);
            data.key = k;
            return data;
        });
        if (built) {
            key = setupKey.key;
            mask = MaskKey(setupKey);
        }
        return built;
    }
    // The record at the point (setkey AND mask), blended by `lerp` toward the next time step when
    // the table varies over time and has one. False, `data` untouched, when there is no record.
    bool Bring(int32_t setkey, float lerp, DATA& data) {
        const DATA* rec = Find(setkey & mask, datas);
        if (!rec) return false;
        if (lerp > 0.0f && time() > 0)
            if (const DATA* next = Find((setkey + 1) & mask, datas)) {
                data.LerpBy(*rec, *next, lerp);
                return true;
            }
        data.CopyBy(*rec);
        return true;
    }
    // Writes the record at the point to the target; false without a record or a target.
    template <typename Target>
    bool Apply(int32_t setkey, Target target) {
        const DATA* rec = Find(setkey & mask, datas);
        return rec && DATA::Set(target, *rec);
    }
};

// A fade of one setter's values from `str` to `end` over `sec` seconds; `ing` counts down.
template <typename DATA>
class Graphics::DataLerp {
  public:
    DATA str;
    DATA end;
    float sec = 0.0f;
    float ing = 0.0f;

    // 1 at the start of a fade falling to 0 at its end; 0 without one.
    float lerp() const { return sec > 0.0f ? ing / sec : 0.0f; }
    bool isActive() const { return ing > 0.0f; }
    // False, nothing started, unless the length is above 0.
    bool Active(const DATA& from, const DATA& to, float length) {
        if (length <= 0.0f) return false;
        str = from;
        end = to;
        sec = ing = length;
        return true;
    }
    // The fade's value after `delta` more seconds: linear from the start, exactly the end once over.
    void Update(float delta, DATA& data) {
        ing -= delta;
        if (ing > 0.0f) {
            if constexpr (requires { DATA::fadeLine; })
                data.LerpBy(end, str, lerp(), DATA::fadeLine);
            else
                data.LerpBy(end, str, lerp());
            return;
        }
        ing = 0.0f;
        data.CopyBy(end);
    }
};

// A fade of a shown or hidden state: the old state until half the time has passed, the new one
// after that.
class Graphics::BoolLerp {
  public:
    bool str = false;
    bool end = false;
    float sec = 0.0f;
    float ing = 0.0f;

    bool isActive() const { return ing > 0.0f; }
    // False, nothing started, unless the length is above 0.
    bool Active(bool from, bool to, float length) {
        if (length <= 0.0f) return false;
        str = from;
        end = to;
        sec = ing = length;
        return true;
    }
    // The faded state after `delta` more seconds.
    bool Update(float delta) {
        ing -= delta;
        if (ing <= 0.0f) ing = 0.0f;
        return ing > 0.0f && ing / sec > 0.5f ? str : end;
    }
};

}  // namespace Zelt::Models
