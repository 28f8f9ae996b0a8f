#include "foundation/ConditionTimer.h"

void ConditionTimer::Initialize() {}

void ConditionTimer::Destroy() {}

void ConditionTimer::OnUpdate() {}
