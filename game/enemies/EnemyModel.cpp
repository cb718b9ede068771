/*
 * Works out how an enemy looks at a given game time from a few stored start times, with no
 * per-frame update. Enabling sets the times and joins the batch, Flinch records hits, and AddTo,
 * called for a model in view, turns the times into an instance, a shadow and glows.
 */
#include "game/enemies/EnemyModel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/enemies/EnemyModelBatch.h"
#include "game/enemies/EnemyModels.h"

namespace wg {

double EnemyModel::Now() const {
    return runtime().clock().gameTime;
}

void EnemyModel::OnEnabled() {
    // Each enemy steps from its own arrival, so a crowd does not march in step.
    _walkStart = Now();
    // Far in the past, so an enemy that is enabled again shows no flinch or flash left from
    // before.
    _flinchStart = -1e9;
    _hitAt = -1e9;
    _flinchWaiting = false;
    _drawsFrom = &transform().localToWorldMatrix();
    runtime().system<EnemyModelBatch>().Add(*this);
}

void EnemyModel::OnDisabled() {
    runtime().system<EnemyModelBatch>().Remove(*this);
}

// Changes nothing, so drawing can ask at any time; Flinch is what stores the moved start.
double EnemyModel::FlinchStart(double now) const {
    // A waiting flinch begins the moment the one before it ends.
    const bool due = _flinchWaiting && now - _flinchStart >= InstancePose::kFlinchLength;
    return due ? _flinchStart + InstancePose::kFlinchLength : _flinchStart;
}

void EnemyModel::Flinch() {
    const double now = Now();
    _hitAt = now;
    // First settles a waiting flinch that has begun since. With length L and hits at 0, 0.2L and
    // 0.4L, the second flinch runs from L to 2L and the third hit adds none, as only one can wait.
    // A hit at 1.5L then queues behind that second flinch instead of cutting it short.
    if (_flinchWaiting && now - _flinchStart >= InstancePose::kFlinchLength) {
        _flinchStart = FlinchStart(now);
        _flinchWaiting = false;
    }
    if (now - _flinchStart < InstancePose::kFlinchLength)
        _flinchWaiting = true;  // hits in a flurry flinch one after another, never restart mid-way
    else
        _flinchStart = now;
}

bool EnemyModel::flinching() const {
    const double now = Now();
    return now - FlinchStart(now) < InstancePose::kFlinchLength ||
           (_flinchWaiting && now - _flinchStart < InstancePose::kFlinchLength);
}

InstanceData EnemyModel::Instance() const {
    InstanceData instance;
    instance.model = transform().localToWorldMatrix();
    instance.color = _tint;
    const double now = Now();
    // Full at the hit and gone after 0.12 seconds; 0.03 seconds in, it is 0.75.
    const auto flash = static_cast<float>(std::clamp(1.0 - (now - _hitAt) / kHitFlash, 0.0, 1.0));
    instance.emissive = glm::vec4(glm::vec3(0.9f * flash), InstanceSurface::kLit);
    // Rising out of the ground: from small, a little past full size, then settling.
    const auto rise = static_cast<float>(std::clamp((now - _walkStart) / kSpawnRise, 0.0, 1.0));
    if (rise < 1.0f) {
        // Overshooting ease: the size is 0.3 at the start, about 1.06 halfway and exactly 1 at the
        // end, so nothing jumps when the scaling stops.
        const float c = 1.70158f, u = rise - 1.0f;
        const float grow = 0.3f + 0.7f * (1.0f + (c + 1.0f) * u * u * u + c * u * u);
        instance.model = instance.model * glm::scale(glm::mat4(1.0f), glm::vec3(grow));
    }
    if (posed) {
        const double cycles = (now - _walkStart) / InstancePose::kWalkCycle;
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        // With no flinch yet the age is about a billion seconds; the cap keeps the number given to
        // the shader moderate.
        instance.pose =
            InstancePose::Make(phase, 1.0f, static_cast<float>(std::min(now - FlinchStart(now), 1e6)));
    }
    return instance;
}

void EnemyModel::AddTo(DrawList& list) const {
    if (!_shown || !_look || !_look->mesh) return;
    const InstanceData instance = Instance();
    list.Add(RenderPass::Outlined, *_look->mesh, instance);
    const glm::vec3 feet(instance.model[3]);
    if (_look->shadowDiameter > 0.0f) {
        // Taken through the model matrix, so the shadow turns with a body that is not centred on
        // its object.
        const glm::vec3 under = glm::vec3(instance.model * glm::vec4(_look->shadowCentre, 1.0f));
        list.AddBlobShadow({under.x, 0.0f, under.z}, _look->shadowDiameter);
    }
    const MeshData& disc = *PrimitiveMeshes::Shared(PrimitiveShape::Plane);
    auto glowAt = [&](float diameter, const glm::vec4& color) {
        InstanceData glow;
        glow.model =
            glm::scale(glm::translate(glm::mat4(1.0f), {feet.x, 0.04f, feet.z}), {diameter, 1.0f, diameter});
        glow.color = color;
        list.Add(RenderPass::Shadow, disc, glow);
    };
    // A non-empty title is what marks a boss here; the pointer itself must never be null.
    if (*_look->title) glowAt(_look->shadowDiameter * 2.2f, {0.95f, 0.18f, 0.12f, 0.3f});
    const auto rise = static_cast<float>(std::clamp((Now() - _walkStart) / kSpawnRise, 0.0, 1.0));
    // The puff widens as it fades: halfway through the rise it is 2.3 across with an alpha of 0.3.
    if (rise < 1.0f) glowAt(1.0f + 2.6f * rise, {0.85f, 0.95f, 1.0f, 0.6f * (1.0f - rise)});
}

}  // namespace wg
