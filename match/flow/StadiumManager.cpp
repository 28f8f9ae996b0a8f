/*
 * Looks up the park's table row, finds the scene object it names and indexes everything below that
 * object by name. The scene must already hold the park when Initialize runs, and without a row
 * nothing is applied.
 */
#include "match/flow/StadiumManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "match/flow/DataManager.h"
#include "match/flow/Instance.h"
#include "tables/StadiumTBL.h"

void StadiumManager::Initialize(bool isTool) {
    isTool_ = isTool;
    if (LoadStadium_Data()) Apply_Stadium(stadiumData_->resource);
}

bool StadiumManager::LoadStadium_Data() {
    int tid = devTID_;
    // A tool uses its own devTID_; a match without a data manager looks up 0.
    if (!isTool_) {
        const DataManager* dataMgr = Match::Instance::dataMgr();
        tid = dataMgr ? dataMgr->setInfo.stadiumTID : 0;
    }
    // A copy: the table may be reloaded while the match keeps its park.
    const StadiumData* row = StadiumTBL::GetData(tid);
    stadiumData_ = row ? std::optional<StadiumData>(*row) : std::nullopt;
    return stadiumData_.has_value();
}

void StadiumManager::Apply_Stadium(std::string_view objectName) {
    stadiumObject_ = engine::GameObject::Find(objectName);
    if (!stadiumObject_) {
        engine::Log::Error("Stadium find failed! : TID({0}), Resc({1})", stadiumData_ ? stadiumData_->TID : 0,
                           objectName);
        return;
    }
    hashObject_.clear();
    IndexBelow(*stadiumObject_);
}

void StadiumManager::IndexBelow(engine::GameObject& object) {
    for (engine::Transform* child : object.transform()->children()) {
        engine::GameObject& childObject = *child->gameObject();
        // The first object met keeps a repeated name; a later one is logged and left out, but its
        // children are still indexed. The walk goes depth first, and the park's root itself is not
        // entered.
        if (!hashObject_.emplace(childObject.name(), &childObject).second)
            engine::Log::Error("Stadium hash add failed! : NAME({0})", childObject.name());
        IndexBelow(childObject);
    }
}

void StadiumManager::Destory() {
    stadiumData_.reset();
    resourceMgr_ = nullptr;
    stadiumObject_.Reset();
    hashObject_.clear();
}
