#pragma once
#include "ui/UIBase.h"

// The pause group's panel in the practice templates; it has no behaviour of its own.
class PracticePausePopupUI : public UIBase {};
