/*
 * Initialize has an empty body, so calling it changes no field.
 */
#include "screens/shop/UserInfo.h"

void UserInfo::Initialize() {}
