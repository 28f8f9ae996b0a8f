#pragma once
#include "foundation/SingletonRegistry.h"

// One lazily created instance per class, known to SingletonRegistry: SingletonRegistry::DropAll
// deletes it and the next Inst() makes a fresh one. Managers renew their state in their own
// Initialize as well, so a dropped instance and a re-initialised one behave alike.
template <typename T>
class Singleton {
  public:
    static T& Inst() {
        if (!instance_) {
            instance_ = new T();
            SingletonRegistry::Add(&Singleton::Drop);
        }
        return *instance_;
    }

  protected:
    Singleton() = default;

  private:
    static void Drop() {
        T* doomed = instance_;
        instance_ = nullptr;
        delete doomed;
    }

    static inline T* instance_ = nullptr;
};
