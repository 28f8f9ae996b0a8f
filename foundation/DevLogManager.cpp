/*
 * Creates the development log tool at most once while its object exists.
 */
#include "foundation/DevLogManager.h"

#include "engine/GameObject.h"
#include "foundation/GameObjectUtil.h"

void DevLogManager::Active(engine::GameObject* parent) {
    // The object's name is the guard, not logTool_, so it must match the name given to Create
    // below.
    if (engine::GameObject::Find("[DevLogTool]")) return;
    engine::GameObject* tool = engine::GameObject::Create("[DevLogTool]");
    logTool_ = tool->AddComponent<DevLogManager>();
    logTool_->Initialize();
    GameObjectUtil::AttachObject(parent, tool);
}

void DevLogManager::Initialize() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
