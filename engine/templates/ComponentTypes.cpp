/*
 * Keeps a process-wide table from component names to factories and from C++ types back to names,
 * filled with the built-in types on first use and extended by Add. Create looks a factory up, runs
 * it and hands the component to World for attaching; NameOf goes the other way. A shared mutex
 * guards both maps: registering takes it exclusively, and lookups share it.
 */
#include "engine/templates/ComponentTypes.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "engine/AudioListener.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Projector.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/TextMesh.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HeadLookAt.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Looked up once per component of every template instance: hashed, and by the name's view.
struct NameHash {
    using is_transparent = void;
    // Stored strings convert to views here, so a key and a looked-up view with the same text hash
    // alike, and with std::equal_to<> a find needs no temporary string.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Some three hundred types are registered at every start: hashed by type too, each name kept
// once (a type's name is the key its factory is filed under, which stays where it is).
struct Registry {
    std::unordered_map<std::string, ComponentTypes::Factory, NameHash, std::equal_to<>> factories;
    std::unordered_map<std::type_index, const std::string*> names;

    void Add(std::string name, std::type_index type, ComponentTypes::Factory factory) {
        // try_emplace leaves an existing key in place, so a name added twice takes the newer
        // factory. The key's address can be stored because unordered_map does not move its
        // elements when it rehashes. A type added under two names is reported under the later one.
        const auto at = factories.try_emplace(std::move(name)).first;
        at->second = std::move(factory);
        names[type] = &at->first;
    }
};

template <typename T>
void Builtin(Registry& r, const char* name) {
    r.Add(name, typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
}

Registry MakeRegistry() {
    Registry r;
    r.factories.reserve(512);
    r.names.reserve(512);
    Builtin<Canvas>(r, "Canvas");
    Builtin<CanvasScaler>(r, "CanvasScaler");
    Builtin<CanvasGroup>(r, "CanvasGroup");
    Builtin<GraphicRaycaster>(r, "GraphicRaycaster");
    Builtin<Image>(r, "Image");
    Builtin<RawImage>(r, "RawImage");
    Builtin<Text>(r, "Text");
    Builtin<Shadow>(r, "Shadow");
    Builtin<Outline>(r, "Outline");
    Builtin<GradientEffect>(r, "GradientEffect");
    Builtin<Mask>(r, "Mask");
    Builtin<RectMask2D>(r, "RectMask2D");
    Builtin<Button>(r, "Button");
    Builtin<Toggle>(r, "Toggle");
    Builtin<ToggleGroup>(r, "ToggleGroup");
    Builtin<Slider>(r, "Slider");
    Builtin<ScrollRect>(r, "ScrollRect");
    Builtin<HorizontalScrollSnap>(r, "HorizontalScrollSnap");
    Builtin<Dropdown>(r, "Dropdown");
    Builtin<InputField>(r, "InputField");
    Builtin<HorizontalLayoutGroup>(r, "HorizontalLayoutGroup");
    Builtin<VerticalLayoutGroup>(r, "VerticalLayoutGroup");
    Builtin<GridLayoutGroup>(r, "GridLayoutGroup");
    Builtin<LayoutElement>(r, "LayoutElement");
    Builtin<ContentSizeFitter>(r, "ContentSizeFitter");
    Builtin<EventSystem>(r, "EventSystem");
    Builtin<StandaloneInputModule>(r, "StandaloneInputModule");
    Builtin<EventTrigger>(r, "EventTrigger");
    Builtin<TweenAnimation>(r, "TweenAnimation");
    Builtin<Animation>(r, "Animation");
    Builtin<Animator>(r, "Animator");
    Builtin<HeadLookAt>(r, "HeadLookAt");
    Builtin<TrailRenderer>(r, "TrailRenderer");
    Builtin<Projector>(r, "Projector");
    Builtin<Light>(r, "Light");
    Builtin<Camera>(r, "Camera");
    Builtin<PostProcessVolume>(r, "PostProcessVolume");
    Builtin<AudioListener>(r, "AudioListener");
    Builtin<SkinnedMeshRenderer>(r, "SkinnedMeshRenderer");
    Builtin<MeshRenderer>(r, "MeshRenderer");
    Builtin<MeshFilter>(r, "MeshFilter");
    Builtin<TextMesh>(r, "TextMesh");
    // Returning by value at most moves the maps, which keeps their nodes, so the pointers in
    // `names` stay valid; a copy would leave them pointing at the source's keys.
    return r;
}

Registry& Types() {
    // Built on the first call, and once even if threads race for it, so registration from another
    // file's static initialiser finds it ready.
    static Registry registry = MakeRegistry();
    return registry;
}

// Registration may come from any thread's match set-up while another thread builds objects.
std::shared_mutex& TypesLock() {
    static std::shared_mutex lock;
    return lock;
}

}  // namespace

void ComponentTypes::Add(std::string name, std::type_index type, Factory factory) {
    std::unique_lock locked(TypesLock());
    Types().Add(std::move(name), type, std::move(factory));
}

Component* ComponentTypes::Create(std::string_view name, GameObject* object) {
    std::unique_ptr<Component> component;
    {
        // The factory runs under the shared lock, so it must not register types itself: the
        // exclusive lock would wait for this one. Attaching comes after the block, with the lock
        // released.
        std::shared_lock locked(TypesLock());
        auto it = Types().factories.find(name);
        if (it == Types().factories.end()) return nullptr;
        component = it->second();
    }
    // Read before the move below empties the unique_ptr.
    Component* added = component.get();
    World::AttachComponent(object, std::move(component));
    return added;
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    std::shared_lock locked(TypesLock());
    return Types().factories.count(name) > 0;
}

const std::string* ComponentTypes::NameOf(const Component& component) {
    std::shared_lock locked(TypesLock());
    // typeid gives the component's dynamic type and the match is exact: a class derived from a
    // registered one, but not registered itself, gets null. The returned pointer is the key inside
    // the registry and outlives the lock, as entries are not erased.
    auto it = Types().names.find(typeid(component));
    return it == Types().names.end() ? nullptr : it->second;
}

}  // namespace engine
