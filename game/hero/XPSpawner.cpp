#include "game/hero/XPSpawner.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace wg {

void XPSpawner::OnFirstActive() {
    Instance = this;
    if (!parent) parent = &gameObject();

    ObjectPool<GameObject*>::Callbacks callbacks;
    callbacks.make = [this] { return runtime().Instantiate(_prefab, parent); };
    callbacks.onGet = [](GameObject*& xp) { xp->SetActive(true); };
    callbacks.onRelease = [](GameObject*& xp) { xp->SetActive(false); };
    callbacks.onDiscard = [this](GameObject*& xp) { runtime().Destroy(xp); };
    _pool = std::make_unique<ObjectPool<GameObject*>>(std::move(callbacks), 100, 200);

    for (int i = 0; i < kPremade; ++i) {
        _tempXP = _pool->Get();
        poolXP.push_back(_tempXP);
    }
}

void XPSpawner::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void XPSpawner::SpawnXP(Transform& enemy) {
    GameObject* xp = nullptr;
    if (!poolXP.empty()) {
        xp = poolXP.front();
        poolXP.erase(poolXP.begin());
        xp->SetActive(true);
    } else {
        xp = _pool->Get();
    }
    xp->transform().SetPosition(enemy.position());
    _tempXP = xp;
    listXP.push_back(xp);
}

void XPSpawner::DespawnXP(GameObject* xp) {
    if (!xp) return;
    xp->transform().SetPosition(parent->transform().position());
    xp->SetActive(false);
    // A gem already waiting must not wait twice: the free list would then hand
    // one object out for two places.
    if (std::find(poolXP.begin(), poolXP.end(), xp) == poolXP.end()) poolXP.push_back(xp);
    if (auto it = std::find(listXP.begin(), listXP.end(), xp); it != listXP.end()) listXP.erase(it);
}

}  // namespace wg
