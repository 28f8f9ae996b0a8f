#pragma once
#include "match/fielding/TAG_TYPE.h"

namespace Zelt::Mechanism {

// A planned tag of a runner.
struct DTagInfo {
    TAG_TYPE tagType = TAG_TYPE::NONE;
    float height = 0;  // cm
};

}  // namespace Zelt::Mechanism
