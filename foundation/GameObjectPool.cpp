/*
 * Clones a template in batches, parks the copies under an inactive holder and lends them from the
 * front of a queue. Setting or Init has to make the holder before Push can park anything. New
 * takes from the queue and refills it when empty, AddChild also activates and attaches the copy,
 * and Push or Remove brings objects back to the end of the queue.
 */
#include "foundation/GameObjectPool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/templates/Template.h"
#include "foundation/GameObjectUtil.h"

using engine::GameObject;

GameObjectPool* GameObjectPool::MakeComponent(GameObject* go, GameObject* templ, int initSize, int stepSize) {
    GameObjectPool* pool = go ? go->AddComponent<GameObjectPool>() : nullptr;
    if (!pool) {
        engine::Log::Error(" >>> [GameObjectPool] component add failed!!");
        return nullptr;
    }
    pool->Setting(templ, initSize, stepSize);
    return pool;
}

void GameObjectPool::Setting(GameObject* templ, int _initSize, int _stepSize) {
    goTemplate = templ;
    initSize = _initSize;
    stepSize = _stepSize;
    Init();
    // Covers a holder that Init made earlier, before a template was known. If the Init call above
    // has just filled the pool, the empty check prevents a second batch.
    if (goTemplate && goRoot && goList.empty()) PushNew(initSize);
}

void GameObjectPool::Init() {
    if (goRoot) return;
    GameObject* root = GameObject::Create("_GoPool_", transform());
    root->SetActive(false);
    root->SetLayer(gameObject()->layer());
    root->transform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    root->transform()->SetLocalRotation(engine::Quaternion::identity());
    root->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    // Set before filling, because Clone parents to goRoot and Push ignores objects while it is
    // unset.
    goRoot = root;
    if (goTemplate) PushNew(initSize);
}

GameObject* GameObjectPool::New() {
    if (GameObject* go = Pop()) return go;
    if (!goTemplate) return nullptr;
    // With a stepSize of 8, a request on an empty pool makes 8 copies, hands out one and leaves 7
    // idle. A step of 0 or less adds none, so the result is null.
    PushNew(stepSize);
    return Pop();
}

GameObject* GameObjectPool::Pop() {
    // A copy someone else destroyed while parked is dropped here.
    while (!goList.empty()) {
        GameObject* go = goList.front().get();
        goList.pop_front();
        if (go) return go;
    }
    return nullptr;
}

void GameObjectPool::Push(GameObject* go) {
    if (!goRoot || !go) return;
    // Undoes what a borrower changed in parent, layer and active state; other changes stay on the
    // copy and are seen by its next user.
    go->transform()->SetParent(goRoot->transform(), true);
    go->SetLayer(gameObject()->layer());
    go->SetActive(false);
    goList.emplace_back(go);
}

GameObject* GameObjectPool::Clone() {
    return engine::Template::Clone(goTemplate.get(), goRoot ? goRoot->transform() : nullptr);
}

GameObject* GameObjectPool::AddChild(GameObject* goParent) {
    GameObject* go = New();
    if (!go) return nullptr;
    go->SetActive(true);
    GameObjectUtil::AttachUIObject(goParent, go, true);
    return go;
}

bool GameObjectPool::Remove(GameObject* goParent) {
    return RemoveIf(goParent, [](GameObject*) { return true; });
}

void GameObjectPool::OnDestroy() {
    // Only lets go of the handles; copies that were lent out are not touched.
    goList.clear();
    goTemplate.Reset();
    goRoot.Reset();
}

void GameObjectPool::PushNew(int count) {
    // A failed clone is null, which Push ignores, so the pool may grow by less than count.
    for (int i = 0; i < count; ++i) Push(Clone());
}
