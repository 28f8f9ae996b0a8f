/*
 * Keeps one loading picture per thread and drives its bar and percent text. Open makes it if
 * needed and sets it back to 0, Doing moves it, and Close drops it. A Doing before Open or after
 * Close changes nothing.
 */
#include "ui/LoadingImageUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

void LoadingImageUI::Open() {
    if (!main_)
        main_ = MainUI::ActiveUI<LoadingImageUI>(eUIRootType::Camera, UI::LoadingImageUI,
                                                 UIResc("Common/LoadingImageUI"), 9000, true, true);
    if (LoadingImageUI* image = main()) image->ApplyProgress(0.0f);
}

void LoadingImageUI::Doing(float progress) {
    if (LoadingImageUI* image = main()) image->ApplyProgress(progress);
}

void LoadingImageUI::Close() {
    // Reset comes first, so isOpen is already false while the registry removes the picture.
    main_.Reset();
    MainUI::RemoveUI(UI::LoadingImageUI);
}

void LoadingImageUI::ApplyProgress(float progress) {
    // The cast cuts and does not round: 0.567 shows 56%.
    UIUtil::SetText(text_Percent.get(), fmt::format("{0}%", static_cast<int>(progress * 100.0f)));
    if (engine::Slider* bar = slider.get()) bar->SetValue(progress);
}

void LoadingImageUI::Fields(engine::FieldVisitor& v) {
    v.Ref("slider", slider);
    v.Ref("text_Percent", text_Percent);
}
