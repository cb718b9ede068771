#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "game/hero/GemList.h"

namespace wg {

class Transform;

// The experience gems: a first-in first-out free list of gems ready for
// reuse, backed by a pool that only ever makes new ones, and the list of
// gems on the ground, oldest first. The ground holds at most kMaxOnGround
// gems: past that, the gem farthest from the hero merges into its nearest
// neighbour, which then holds the experience of both, so a long match
// neither loses experience nor piles up objects without end.
class XPSpawner : public Component {
public:
    Template _prefab;
    std::unique_ptr<ObjectPool<GameObject*>> _pool;
    GameObject* _tempXP = nullptr;
    static inline XPSpawner* Instance = nullptr;
    GemList listXP;                // on the ground
    GemList poolXP;                // free, oldest first
    GameObject* parent = nullptr;  // holder of every gem; returned gems wait at its position

    static constexpr int kPremade = 20;
    static constexpr std::size_t kMaxOnGround = 300;

    void OnFirstActive() override;
    void OnDestroyed() override;

    // A gem at a dying enemy's position.
    void SpawnXP(Transform& enemy);
    // A gem taken: parked at the holder, inactive, at the end of the free list.
    void DespawnXP(GameObject* xp);
    // How many gems' worth of experience a gem on the ground holds: 1, or
    // more after merges.
    int WorthOf(const GameObject& xp) const;

private:
    void MergeFarthest();

    std::unordered_map<const GameObject*, int> _worth;  // only gems worth more than one
};

}  // namespace wg
