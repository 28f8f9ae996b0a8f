/*
 * Gives the tween its new end text before rewinding, killing and playing it, so the typing starts
 * over.
 */
#include "screens/management/GuideText.h"

#include "engine/tween/TweenAnimation.h"
#include "ui/UIUtil.h"

void GuideText::Type(engine::TweenAnimation* typing, engine::Text* label, std::string text) {
    if (!typing) {
        UIUtil::SetText(label, text);
        return;
    }
    typing->endText = std::move(text);
    typing->Rewind();
    typing->Kill();
    typing->Play();
}
