/*
 * Marks the notice read; the constant false result says nothing about its earlier state.
 */
#include "foundation/GameNotification.h"

bool GameNotification::Read() {
    isActive_ = false;
    return false;
}
