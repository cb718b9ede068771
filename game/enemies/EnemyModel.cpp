#include "game/enemies/EnemyModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyModelBatch.h"
#include "game/enemies/EnemyModels.h"

namespace wg {

double EnemyModel::Now() const {
    return runtime().clock().gameTime;
}

void EnemyModel::OnEnabled() {
    // Each enemy steps from its own arrival, so a crowd does not march in step.
    _walkStart = Now();
    _flinchStart = -1e9;
    _flinchWaiting = false;
    _drawsFrom = &transform().localToWorldMatrix();
    runtime().system<EnemyModelBatch>().Add(*this);
}

void EnemyModel::OnDisabled() {
    runtime().system<EnemyModelBatch>().Remove(*this);
}

double EnemyModel::FlinchStart(double now) const {
    // A waiting flinch begins the moment the one before it ends.
    const bool due = _flinchWaiting && now - _flinchStart >= InstancePose::kFlinchLength;
    return due ? _flinchStart + InstancePose::kFlinchLength : _flinchStart;
}

void EnemyModel::Flinch() {
    const double now = Now();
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
    if (posed) {
        const double now = Now();
        const double cycles = (now - _walkStart) / InstancePose::kWalkCycle;
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        instance.pose =
            InstancePose::Make(phase, 1.0f, static_cast<float>(std::min(now - FlinchStart(now), 1e6)));
    }
    return instance;
}

void EnemyModel::AddTo(DrawList& list) const {
    if (!_shown || !_look || !_look->mesh) return;
    const InstanceData instance = Instance();
    list.Add(RenderPass::Opaque, *_look->mesh, instance);
    if (_look->shadowDiameter > 0.0f) {
        const glm::vec3 under = glm::vec3(instance.model * glm::vec4(_look->shadowCentre, 1.0f));
        list.AddBlobShadow({under.x, 0.0f, under.z}, _look->shadowDiameter);
    }
}

}  // namespace wg
