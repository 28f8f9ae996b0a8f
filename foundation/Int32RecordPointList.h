#pragma once
#include <vector>

// A score for the closed range minValue <= v <= maxValue.
struct Int32RecordPoint {
    int minValue = 0;
    int maxValue = 0;
    int point = 0;

    bool IsRange(int v) const { return minValue <= v && v <= maxValue; }
};

// Range-to-score list: the first range (in insertion order) that holds a value gives its score.
class Int32RecordPointList {
  public:
    void Add(Int32RecordPoint point) { lstPoint.push_back(point); }
    void Clear() { lstPoint.clear(); }
    int Count() const { return static_cast<int>(lstPoint.size()); }
    // 0 when no range holds v.
    int GetPoint(int v) const {
        for (const Int32RecordPoint& entry : lstPoint)
            if (entry.IsRange(v)) return entry.point;
        return 0;
    }

    std::vector<Int32RecordPoint> lstPoint;
};
