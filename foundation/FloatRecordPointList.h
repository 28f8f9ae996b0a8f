#pragma once
#include <vector>

// A score for the half-open range minValue <= v < maxValue.
struct FloatRecordPoint {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    int point = 0;

    bool IsRange(float v) const { return minValue <= v && v < maxValue; }
};

// Range-to-score list: the first range (in insertion order) that holds a value gives its score.
class FloatRecordPointList {
  public:
    void Add(FloatRecordPoint point) { lstPoint.push_back(point); }
    void Clear() { lstPoint.clear(); }
    int Count() const { return static_cast<int>(lstPoint.size()); }
    // 0 when no range holds v.
    int GetPoint(float v) const {
        for (const FloatRecordPoint& entry : lstPoint)
            if (entry.IsRange(v)) return entry.point;
        return 0;
    }

    std::vector<FloatRecordPoint> lstPoint;
};
