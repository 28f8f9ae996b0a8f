#pragma once
#include "match/presentation/ViewCameraTBL.h"

using BatterViewCameraDataType = ViewCameraDataType;

// The camera behind the batter while the pitch is chosen.
class BatterViewCameraTBL : public ViewCameraTBL<BatterViewCameraTBL> {
  public:
    static const TableInfo info;
};
