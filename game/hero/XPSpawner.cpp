/*
 * Hands out experience gems where enemies die and takes them back for reuse. SpawnXP prefers the
 * free list and asks the pool only when that is empty; DespawnXP returns gems to the free list,
 * not to the pool. When the ground list passes its limit, MergeFarthest joins two gems and returns
 * one through DespawnXP.
 */
#include "game/hero/XPSpawner.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

namespace {

// Squared distance is enough for comparing and saves the square root.
float Distance2(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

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
        poolXP.PushBack(_tempXP);
    }
}

void XPSpawner::OnDestroyed() {
    // Leaves Instance alone if another spawner has taken it over.
    if (Instance == this) Instance = nullptr;
}

void XPSpawner::SpawnXP(Transform& enemy) {
    GameObject* xp = nullptr;
    if (!poolXP.empty()) {
        xp = poolXP.PopFront();
        xp->SetActive(true);
    } else {
        xp = _pool->Get();
    }
    xp->transform().SetPosition(enemy.position());
    _tempXP = xp;
    listXP.PushBack(xp);
    // Checked after the new gem is listed, so that gem can take part: the 301st brings the merge
    // that returns the count to 300.
    if (listXP.size() > kMaxOnGround) MergeFarthest();
}

void XPSpawner::DespawnXP(GameObject* xp) {
    if (!xp) return;
    xp->transform().SetPosition(parent->transform().position());
    xp->SetActive(false);
    // The free list holds a gem once, or it would hand one object out for two places.
    poolXP.PushBack(xp);
    listXP.Remove(xp);
    // Forgets the merged worth, so the gem counts as 1 when it is reused.
    _worth.erase(xp);
}

int XPSpawner::WorthOf(const GameObject& xp) const {
    const auto found = _worth.find(&xp);
    return found == _worth.end() ? 1 : found->second;
}

// Finds the free gem farthest from the hero, or from the holder without a hero, then that gem's
// nearest free neighbour.
void XPSpawner::MergeFarthest() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    const glm::vec3 centre = hero ? hero->transform().position() : parent->transform().position();
    // A gem already flying to the hero is credited when it lands: it stays as it is.
    const auto free = [hero](const GameObject* gem) { return !hero || !hero->IsInFlight(*gem); };

    GameObject* farthest = nullptr;
    // Below any real distance, so even a gem exactly at the centre can be chosen.
    float farthestDistance = -1.0f;
    for (GameObject* gem : listXP) {
        const float distance = Distance2(gem->transform().position(), centre);
        if (free(gem) && distance > farthestDistance) {
            farthest = gem;
            farthestDistance = distance;
        }
    }
    if (!farthest) return;
    const glm::vec3 at = farthest->transform().position();
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (GameObject* gem : listXP) {
        const float distance = Distance2(gem->transform().position(), at);
        if (gem != farthest && free(gem) && distance < nearestDistance) {
            nearest = gem;
            nearestDistance = distance;
        }
    }
    // With fewer than two free gems nothing merges, and the ground may stay over the limit for
    // now.
    if (!nearest) return;
    // Worth 3 and worth 2 make 5. This must come before DespawnXP, which erases the farthest gem's
    // worth.
    _worth[nearest] = WorthOf(*nearest) + WorthOf(*farthest);
    DespawnXP(farthest);
}

}  // namespace wg
