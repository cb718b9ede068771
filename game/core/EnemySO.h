#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/core/MaterialData.h"

namespace wg {

// One enemy type, shared by reference by the waves that send it. Read-only
// once loaded: the values are private and read through same-named accessors.
class EnemySO {
public:
    using MaterialPtr = std::shared_ptr<const MaterialData>;

    EnemySO() = default;
    EnemySO(std::string id, std::int32_t enemyNumber, float maxSpeed, float maxHealth, float damage,
            MaterialPtr deathMat, MaterialPtr mainMat)
        : _id(std::move(id)),
          _enemyNumber(enemyNumber),
          _maxSpeed(maxSpeed),
          _maxHealth(maxHealth),
          _damage(damage),
          _deathMat(std::move(deathMat)),
          _mainMat(std::move(mainMat)) {}

    // The id the content files refer to it by.
    const std::string& id() const { return _id; }
    std::int32_t enemyNumber() const { return _enemyNumber; }
    float maxSpeed() const { return _maxSpeed; }
    float maxHealth() const { return _maxHealth; }
    float damage() const { return _damage; }
    const MaterialPtr& deathMat() const { return _deathMat; }
    const MaterialPtr& mainMat() const { return _mainMat; }

    // Text of the object itself, used where a record prints a reference to it.
    std::string ToString() const { return _id + " (EnemySO)"; }

private:
    std::string _id;
    std::int32_t _enemyNumber = 0;
    float _maxSpeed = 0.0f;
    float _maxHealth = 0.0f;
    float _damage = 0.0f;
    MaterialPtr _deathMat;
    MaterialPtr _mainMat;
};

using EnemyRef = std::shared_ptr<const EnemySO>;

}  // namespace wg
