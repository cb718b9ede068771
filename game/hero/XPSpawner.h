#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"

namespace wg {

class Transform;

// The experience gems: a first-in first-out free list of gems ready for
// reuse, backed by a pool that only ever makes new ones, and the list of
// gems on the ground, oldest first.
class XPSpawner : public Component {
public:
    Template _prefab;
    std::unique_ptr<ObjectPool<GameObject*>> _pool;
    GameObject* _tempXP = nullptr;
    static inline XPSpawner* Instance = nullptr;
    std::vector<GameObject*> listXP;  // on the ground
    std::vector<GameObject*> poolXP;  // free, oldest first
    GameObject* parent = nullptr;     // holder of every gem; returned gems wait at its position

    static constexpr int kPremade = 20;

    void OnFirstActive() override;
    void OnDestroyed() override;

    // A gem at a dying enemy's position.
    void SpawnXP(Transform& enemy);
    // A gem taken: parked at the holder, inactive, at the end of the free list.
    void DespawnXP(GameObject* xp);
};

}  // namespace wg
