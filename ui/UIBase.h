#pragma once
#include "engine/Component.h"

struct UIResc;

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The base of every panel: a component on an object cloned from a panel template. Panels bind
// their texts and sub-objects in Init and drop callbacks and references in Clear (calling the
// base); one that answers the back key overrides Shuts and returns true.
class UIBase : public engine::Component {
  public:
    // Clones the template under the parent and returns its T panel (added when asked and missing),
    // initialised and shown or hidden; null (logged) without a parent, a clone or a panel. The
    // static flag is left alone. Defined in ui/UIBaseMake.h, included where panels are made.
    template <typename T>
    static T* MakeUI(engine::Transform* uiParent, UIResc uiResc, bool _active, bool _addComponent = false);

    engine::RectTransform* rectTransform();
    bool isStatic() const { return isStatic_; }
    // The object's own active flag, whatever its parents.
    virtual bool isActive() const;
    virtual void Init() {}
    virtual void Clear() {}
    virtual bool Shuts() { return false; }
    virtual void SetStatic(bool value) { isStatic_ = value; }
    // Changes the object's active flag only when it differs.
    virtual void SetActive(bool value);

  protected:
    // The clone of a template under the parent, keeping its local layout; null (logged) on failure.
    static engine::GameObject* Clone(engine::Transform* uiParent, UIResc& uiResc);
    static void Attach(engine::GameObject* clone, engine::Transform* uiParent);
    static void MissingComponent();

  private:
    engine::RectTransform* mRT = nullptr;
    bool isStatic_ = false;
};
