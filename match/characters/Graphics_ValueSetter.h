#pragma once
#include <fmt/format.h>

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/characters/DataTable.h"
#include "match/characters/EnvSetter.h"

namespace Zelt::Models {

// What every value setter does, over its record and its target: the immediate form writes the
// table's record, the fade reads the target, blends toward the record and writes every frame. A
// key the table holds no record for leaves the target as it is, with a warning, rather than
// writing what an earlier lookup left behind. `Kind` names the setter in the warnings.
template <typename DATA, typename Target>
class Graphics_ValueSetter : public Graphics::EnvSetter {
  public:
    bool changeImmediately = false;
    Graphics::DataTable<DATA> table;
    DATA setData;
    DATA getData;
    DATA tmpData;
    Graphics::DataLerp<DATA> dataLerp;

    void Setting(int key) override {
        Target target = FindTarget();
        if (!table.Apply(key, target))
            Warn(fmt::format("{0} setting failed! name({1}), key({2})", kind(), Name(), Hex(key)));
    }

    void Setting(int key, float lerp, float changeTime) override {
        Wake();
        if (changeImmediately) changeTime = 0.0f;
        if (lerp <= 0.0f && changeTime <= 0.0f) return Setting(key);
        Target target = FindTarget();
        if (!table.Bring(key, lerp, setData)) {
            Warn(fmt::format("{0} setting failed! name({1}), key({2}), lerp({3})", kind(), Name(), Hex(key),
                             lerp));
            return;
        }
        if (changeTime > 0.0f) {
            if (DATA::Get(target, getData)) {
                if (dataLerp.Active(getData, setData, changeTime)) OnFadeStart();
                return;
            }
            Warn(fmt::format("{0} setting failed! name({1}), key({2}), lerp({3}), time({4})", kind(), Name(),
                             Hex(key), lerp, changeTime));
            return;
        }
        if (!DATA::Set(target, setData))
            Warn(fmt::format("{0} setting failed! name({1}), key({2}), lerp({3})", kind(), Name(), Hex(key),
                             lerp));
    }

    void Changing(float deltaTime) override {
        if (!dataLerp.isActive()) return;
        Target target = FindTarget();
        if (!HasTarget(target)) return;
        dataLerp.Update(deltaTime, tmpData);
        DATA::Set(target, tmpData);
    }
    // Without a fade the Changing above returns at once; a fade starts only in Setting. A setter
    // with a Changing of its own says for itself when it rests.
    bool Resting() const override { return !dataLerp.isActive(); }

  protected:
    virtual std::string_view kind() const = 0;
    // The target, looked up when it is missing; null when there is none.
    virtual Target FindTarget() = 0;
    virtual bool HasTarget(Target target) const { return static_cast<bool>(target); }
    // A fade from the target's values to the record's has just started.
    virtual void OnFadeStart() {}

  private:
    std::string Name() const { return gameObject() ? gameObject()->name() : std::string(); }
    static std::string Hex(int key) { return Graphics::EnvKey(key).keyString(); }
    static void Warn(const std::string& line) {
        engine::Log::Warning(fmt::format("{0} {1}", Graphics::tag, line));
    }
};

}  // namespace Zelt::Models
