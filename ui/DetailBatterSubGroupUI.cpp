#include "ui/DetailBatterSubGroupUI.h"

void DetailBatterSubGroupUI::Apply(const std::shared_ptr<PlayerBase>&, bool) {}
