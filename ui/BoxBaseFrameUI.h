#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"

class BoxBaseFrameRC;

// Puts the common box frame (title and close button) behind the content of a box template when
// the box is cloned; the frame's close button raises onCloseEvent.
class BoxBaseFrameUI : public engine::Component, public engine::Authored {
  public:
    enum class Size { Normal, Small };
    static constexpr std::array<std::string_view, 2> SizeNames{"Normal", "Small"};

    engine::Event<> onCloseEvent;
    int titleNum = 0;
    Size size = Size::Normal;

    // Builds the frame from the built-in resources (nothing when its template or panel is missing).
    void Load();
    std::string GetFramePath() const;
    // Takes effect at the next Load.
    void SetTitleStringID(int stringID) { titleNum = stringID; }
    void SetTitleString(const std::string& title);
    void SetTitleString(int title);
    BoxBaseFrameRC* baseFrameRC() const { return baseFrameRC_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override { Load(); }

  private:
    engine::Handle<BoxBaseFrameRC> baseFrameRC_;
};
