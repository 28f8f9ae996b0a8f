#include "ui/LoadingImageUI.h"

// The panel itself ("Common/LoadingImageUI" at depth 9000) comes with the UI kit; until then only
// its state is kept.
void LoadingImageUI::Open() {
    open_ = true;
    progress_ = 0.0f;
}
