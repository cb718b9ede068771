#pragma once

#include <glm/glm.hpp>

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace wg {

struct EnemyLook;

// Draws an enemy's look (one merged mesh, EnemyModels) at its object in the type's
// tint. The walk and the flinch are done by the vertex shader from two numbers per
// instance, so a crowd costs one instance each and no transform is touched to animate it.
//
// Each counted hit flashes it white for a moment; it rises out of the ground with a pale
// puff when it comes into the field; a boss stands in a red glow.
// The runtime's EnemyModelBatch draws every model at once, those in view only.
class EnemyModel : public Component {
public:
    static constexpr float kHitFlash = 0.12f;  // seconds
    static constexpr float kSpawnRise = 0.35f;
    void SetLook(const EnemyLook* look) { _look = look; }
    const EnemyLook* look() const { return _look; }

    // The type's material colour for the body's parts.
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    const glm::vec4& tint() const { return _tint; }

    // A hidden model stays registered and draws nothing (a dying enemy).
    void SetShown(bool shown) { _shown = shown; }
    bool shown() const { return _shown; }

    // Whether the shader walks and flinches it; a model that an animator moves stands as built.
    bool posed = true;

    // A counted hit: the flinch plays now, or right after the one already playing.
    void Flinch();
    // A flinch is playing or waiting to.
    bool flinching() const;

    // The instance this model adds to the frame now (its pose at this game time).
    InstanceData Instance() const;

    // Adds its instance, its shadow and its glows (a boss's, the rise's) to the frame.
    void AddTo(DrawList& list) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class EnemyModelBatch;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    double Now() const;
    // When the flinch that shows at `now` began.
    double FlinchStart(double now) const;

    const EnemyLook* _look = nullptr;
    glm::vec4 _tint{1.0f};
    bool _shown = true;
    double _walkStart = 0.0;
    double _flinchStart = -1e9;
    double _hitAt = -1e9;
    bool _flinchWaiting = false;
    const glm::mat4* _drawsFrom = nullptr;  // its transform's world matrix
    std::size_t _slot = kNoSlot;            // in the batch
};

}  // namespace wg
