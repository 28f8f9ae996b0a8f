#pragma once
#include "model/Utility.h"
#include "ui/UIUtil.h"

// SetTextFormat's body, apart from UIUtil.h so that the toolbox's many users need not see the
// string helpers; included by the sources that fill a text from a string's format.
template <typename... Args>
engine::Text* UIUtil::SetTextFormat(engine::Text* text, int stringTID, const Args&... args) {
    return SetText(text, Manage::Utility::GetStringFormat(stringTID, args...));
}
