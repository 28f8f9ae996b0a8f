#pragma once
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "tables/TableBase.h"

// One pitch path: control points at movement ratio 0 (SPMin) and 1 (SPMax).
struct BallData {
    int TID = 0;
    std::string dataName;
    int count = 0;
    std::vector<engine::Vector3> SPMax;
    std::vector<engine::Vector3> SPMin;
    float inTime = 0.0f;   // fraction of the path at which the pitch reaches the plate, ratio 1
    float outTime = 0.0f;  // the same at ratio 0
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float throwSpeedRatio = 0.0f;  // nominal speed over the speed along the path

    float GetZeroPosTime(float fRatio) const;
};

// The pitch paths, in file order. The file holds one value per line: an ignored integer, the record
// count, then each record's fields in order with every point as three lines x, y, z. A value that
// does not parse ends the load with a logged line; the records before it stay. A path of fewer than
// three control points, or one that repeats a point at once, is skipped with a line naming it.
class BallDataTBL : public TableBase<BallDataTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    std::vector<BallData> ballList;

    void ReadRows(TableReader& reader);
    void Destroy() { ballList.clear(); }
    int count() const { return static_cast<int>(ballList.size()); }

    // The first record of the id, or null; no message.
    static const BallData* TryGetData(int tid);
    // The first record of the id, or null after "[TBL] {0} : BallData({1}) is not exists!".
    static const BallData* GetBallData(int tid);
};
