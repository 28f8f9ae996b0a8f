/*
 * Stores per-object size overrides that LayoutUtility reads through the ILayoutElement getters,
 * while layout groups read the ignore flag as they collect children. Setters store the value first
 * and then mark the layout. Enabling and disabling mark it too, because a disabled component no
 * longer counts.
 */
#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the layout sizes of its object (negative: no override), or takes it out of layout.
class LayoutElement : public Component, public Authored, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) {
        ignoreLayout_ = v;
        SetDirty();
    }
    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) {
        minWidth_ = v;
        SetDirty();
    }
    void SetMinHeight(float v) {
        minHeight_ = v;
        SetDirty();
    }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        SetDirty();
    }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        SetDirty();
    }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        SetDirty();
    }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        SetDirty();
    }
    void SetLayoutPriority(int v) {
        layoutPriority_ = v;
        SetDirty();
    }

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

  private:
    void SetDirty();
    bool ignoreLayout_ = false;
    // At -1 a size is skipped by GetLayoutProperty, so another element on the object may still
    // decide it; 0 would be a real override.
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the interface's default of 0, so a preferred width of 50 set here beats 200
    // reported by a layout group on the same object.
    int layoutPriority_ = 1;
};

}  // namespace engine
