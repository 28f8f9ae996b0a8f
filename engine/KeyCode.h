/*
 * Numbers the keys from None at 0, so Count, kept last, equals the entries before it.
 */
#pragma once

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    V,
    Count
};

}  // namespace engine
