#pragma once

// One lazily created instance per class, alive until the program ends. Managers whose state must
// be renewed do it in their own Initialize, never by dropping the instance.
template <typename T>
class Singleton {
  public:
    static T& Inst() {
        static T* instance = new T();
        return *instance;
    }

  protected:
    Singleton() = default;
};
