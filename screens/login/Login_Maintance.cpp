/*
 * Raises the maintenance break on entry and moves to no further state.
 */
#include "screens/login/Login_Maintance.h"

#include "ui/AppBreak.h"

void Login_Maintance::Enter() { AppBreak::UpdateBreakType(BreakType::Break_Maintaince); }
