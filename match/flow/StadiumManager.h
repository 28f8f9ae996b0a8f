#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Object.h"
#include "tables/StadiumData.h"

namespace engine {
class GameObject;
}  // namespace engine

class ResourceCacheManager;

// The park of one match: its stadium row, its model among the loaded scene objects and every object
// below the model by name, so that parts of the park are found by a hash look-up.
class StadiumManager {
  public:
    using ObjectIndex = std::unordered_map<std::string, engine::Handle<engine::GameObject>>;

    // Keeps the match's resource cache; no park yet, not in tool mode.
    explicit StadiumManager(ResourceCacheManager* resourceMgr) : resourceMgr_(resourceMgr) {}

    // Picks the park (LoadStadium_Data) and, when it has a row, indexes its model (Apply_Stadium).
    void Initialize(bool isTool);
    // The park is devTID in tool mode, else the running match's set-up stadiumTID. True when the
    // stadium table has it (a miss logs the table's message).
    bool LoadStadium_Data();
    // Finds the active object of that name as the park's model and indexes everything below it,
    // depth first in child order. A missing model logs "Stadium find failed! : TID({0}), Resc({1})"
    // and keeps the earlier index; a repeated name keeps the first object and logs
    // "Stadium hash add failed! : NAME({0})".
    void Apply_Stadium(std::string_view objectName);
    // Drops the park, the cache, the model and the index; devTID and isTool stay.
    void Destory();

    // The park's row as it was when picked, or null.
    const StadiumData* stadiumData() const { return stadiumData_ ? &*stadiumData_ : nullptr; }
    ResourceCacheManager* resourceMgr() const { return resourceMgr_; }
    engine::GameObject* stadiumObject() const { return stadiumObject_.get(); }
    const ObjectIndex& hashObject() const { return hashObject_; }
    int devTID() const { return devTID_; }
    void devTID(int tid) { devTID_ = tid; }
    bool isTool() const { return isTool_; }
    void isTool(bool tool) { isTool_ = tool; }

  private:
    void IndexBelow(engine::GameObject& object);

    std::optional<StadiumData> stadiumData_;
    ResourceCacheManager* resourceMgr_ = nullptr;
    engine::Handle<engine::GameObject> stadiumObject_;
    ObjectIndex hashObject_;
    int devTID_ = 0;
    bool isTool_ = false;
};
