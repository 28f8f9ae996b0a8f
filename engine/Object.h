#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// Identity of a live engine object. A slot is reused with a new generation once its object is
// gone, so an id kept across frames never finds a different object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object;

// One entry of a world's id registry. A free slot's generation is 0, which no id of an object
// has, so an id is checked by its generation alone.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// A view of a world's id registry, indexed by ObjectId::index.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    size_t size = 0;
};

// Base of every engine object (scene objects and components): registers itself with the current
// world on creation and unregisters on destruction, which is what makes handles to it test as absent.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // True once Destroy was asked for; the object itself lives until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // The live object of the id in the current world, or null. Inline: every handle asks it.
    static Object* Find(ObjectId id) {
        const ObjectSlots& r = registry_;
        if (id.index >= r.size) return nullptr;
        const ObjectSlot& slot = r.data[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool Alive(ObjectId id) { return Find(id) != nullptr; }
    // Whether the id is that of a live object or the zero id: what a handle asks, the zero id
    // being the empty handle's, whose pointer is null.
    static bool Matches(ObjectId id) {
        const ObjectSlots& r = registry_;
        return id.index < r.size && r.data[id.index].generation == id.generation;
    }

  protected:
    friend class World;
    bool destroyRequested_ = false;

  private:
    // The current world's registry as the world last published it (empty with no world), so a
    // handle is checked without a call into the world.
    static inline thread_local ObjectSlots registry_;

    ObjectId id_;
};

// A reference to an engine object that tests as absent once the object is destroyed. Keep these,
// not raw pointers, across frames and waits.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object), id_(object ? object->id() : ObjectId{}) {}

    // An id is never reused, so finding it alive means it is still this object; T need not be complete.
    T* get() const { return Object::Matches(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void Reset() { *this = Handle(); }

  private:
    T* ptr_ = nullptr;
    ObjectId id_{};
};

}  // namespace engine
