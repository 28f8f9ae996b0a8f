#pragma once

namespace Zelt::Mechanism {

// The side on which a fielder tags a runner.
enum class TAG_TYPE { NONE = 0, ForeHandTag = 100, FrontTag = 200, BackHandTag = 300 };

}  // namespace Zelt::Mechanism
