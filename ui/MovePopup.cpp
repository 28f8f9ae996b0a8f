/*
 * Hands the whole move to MainUI; uiType plays no part here.
 */
#include "ui/MovePopup.h"

#include "ui/MainUI.h"

void MovePopup::Action() { MainUI::ShutsUIs(); }
