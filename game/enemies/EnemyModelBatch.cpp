#include "game/enemies/EnemyModelBatch.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ViewFrustum.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"

namespace wg {

EnemyModelBatch::EnemyModelBatch(Runtime& runtime) {
    runtime.system<SceneRenderer>().Register(*this);
}

void EnemyModelBatch::Add(EnemyModel& model) {
    if (model._slot != EnemyModel::kNoSlot) return;
    model._slot = _models.size();
    _models.push_back(&model);
}

void EnemyModelBatch::Remove(EnemyModel& model) {
    const std::size_t slot = model._slot;
    if (slot >= _models.size() || _models[slot] != &model) return;
    _models[slot] = _models.back();
    _models[slot]->_slot = slot;
    _models.pop_back();
    model._slot = EnemyModel::kNoSlot;
}

void EnemyModelBatch::Contribute(DrawList& list, const CameraView&) {
    // Each model, and then the matrix it is drawn with, is fetched some places ahead.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = _models.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) __builtin_prefetch(_models[i + 2 * kAhead]);
        if (i + kAhead < n) __builtin_prefetch(_models[i + kAhead]->_drawsFrom);
        EnemyModel& model = *_models[i];
        if (!model._shown || !model._look || !model._look->mesh) continue;
        // Where it stands decides; the matrix it is drawn with is worked out only for those in view.
        const Transform& t = model.transform();
        const glm::vec3 scale = glm::abs(t.lossyScale());
        const float reach = model._look->reach * std::max({scale.x, scale.y, scale.z});
        if (!list.Sees(t.position(), reach)) continue;
        model.AddTo(list);
    }
}

}  // namespace wg
