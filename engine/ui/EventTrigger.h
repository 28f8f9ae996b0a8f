/*
 * Declares a component that takes every pointer and selection event and passes it on to listeners
 * set up as data. Each handler override only names its event type and calls Fire, which searches
 * the entries. Because the class implements all the handler interfaces, an active trigger counts
 * as a handler even for types it has no entry for. ExecuteEvents::GetEventHandler therefore stops
 * at its object, and a scroll over it, for instance, does not reach a scroll view further up.
 */
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTriggerType.h"

namespace engine {

// Turns the pointer and selection events reaching its object into events with listeners, one
// list of entries per event type (several entries of one type all fire, in order).
class EventTrigger : public Component,
                     public Authored,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
  public:
    using EventTriggerType = engine::EventTriggerType;
    // Kept in the order of EventTriggerType, in which the drag start and end types come after
    // Deselect and not beside Drag. A new type needs its name at the same position and a larger
    // array size.
    static constexpr std::array<std::string_view, 13> EventTriggerTypeNames{"PointerEnter",
                                                                            "PointerExit",
                                                                            "PointerDown",
                                                                            "PointerUp",
                                                                            "PointerClick",
                                                                            "Drag",
                                                                            "Drop",
                                                                            "Scroll",
                                                                            "Select",
                                                                            "Deselect",
                                                                            "InitializePotentialDrag",
                                                                            "BeginDrag",
                                                                            "EndDrag"};

    // Pairs one event type with its listeners; the same type may appear in several entries.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // Listeners get the sender's event object by reference, so a change made by one is seen by
        // the next and by the sender. For pointer events the object is a PointerEventData passed
        // as its base, which a listener must cast down to read pointer details.
        Event<BaseEventData&> callback;
    };
    // Open to direct editing; the order of the entries is the order in which they fire.
    std::vector<Entry> triggers;

    // Adds an entry without looking for one of the same type, and returns it so that listeners can
    // be attached at once.
    Entry& AddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Fire(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    // Selection events carry only the base data, so a listener shared with pointer types can't
    // count on pointer details.
    void OnSelect(BaseEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Fire(EventTriggerType::Deselect, e); }

    void Fields(FieldVisitor& v) override;

  private:
    // Calls the entries of the given type that exist when it starts; an entry added by a listener
    // waits for the next event.
    void Fire(EventTriggerType type, BaseEventData& data);
};

}  // namespace engine
