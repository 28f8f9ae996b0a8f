#include "model/ExpupDirectInfo.h"

void ExpupDirectInfo::Action() {
    if (onAction)
        onAction(*this);
    else
        Finish();
}
