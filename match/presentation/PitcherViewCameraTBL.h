#pragma once
#include "match/presentation/ViewCameraTBL.h"

using PitcherViewCameraDataType = ViewCameraDataType;

// The camera over the pitcher's shoulder while the pitch is chosen.
class PitcherViewCameraTBL : public ViewCameraTBL<PitcherViewCameraTBL> {
  public:
    static const TableInfo info;
};
