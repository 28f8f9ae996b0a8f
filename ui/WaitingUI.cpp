#include "ui/WaitingUI.h"

// No waiting panel is built yet, so there is nothing to hide.
void WaitingUI::Break() {}
