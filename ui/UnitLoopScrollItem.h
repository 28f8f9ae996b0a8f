#pragma once
#include "ui/UIBase.h"

namespace Unit {

// A page of the looping carousel; remembers its index in the data.
class UnitLoopScrollItem : public UIBase {
  public:
    int scrollIndex = 0;
    virtual void Apply(int index) { scrollIndex = index; }
};

}  // namespace Unit
