#pragma once
#include "foundation/IScene.h"
#include "foundation/Singleton.h"

// Which top-level scene of the game is shown, and the switching between them.
class AppScene : public Singleton<AppScene> {
public:
    // The scene object of the scene now shown; null before the first scene registers.
    static IScene* scene();
    static void Push(IScene* obj);
    // Returns to the scene on top of the back stack.
    static void Back(bool force);

private:
    friend class Singleton<AppScene>;
    AppScene() = default;
    IScene* scene_ = nullptr;
};
