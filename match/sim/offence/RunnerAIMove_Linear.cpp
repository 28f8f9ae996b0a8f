#include "match/sim/offence/RunnerAIMove_Linear.h"

namespace Zelt::Mechanism {

void RunnerAIMove_Linear::SetPath(float moveStartTime, engine::Vector3 start, engine::Vector3 end, float time,
                                  bool, bool isLookat) {
    moveEnd = false;
    startTime = moveStartTime;
    startPos = start;
    endPos = end;
    reachTime = time;
    if (isLookat) LookAt(end);
    setupDone = true;
}

// Only reached for 0 < t <= reachTime, so reachTime is positive here.
void RunnerAIMove_Linear::Place(float t) { SetPosition(startPos + (endPos - startPos) * (t / reachTime)); }

}  // namespace Zelt::Mechanism
