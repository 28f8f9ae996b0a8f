/*
 * Passes the event to its handlers through shared_from_this, so a shared pointer must already own
 * it.
 */
#include "model/ExpupDirectInfo.h"

void ExpupDirectInfo::Action() {
    if (onAction) onAction(std::static_pointer_cast<ExpupDirectInfo>(shared_from_this()));
}

void ExpupDirectInfo::Finish() {
    if (onFinish_) onFinish_(shared_from_this());
}
