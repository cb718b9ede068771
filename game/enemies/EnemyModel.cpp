#include "game/enemies/EnemyModel.h"

#include "engine/render/MeshRenderer.h"

namespace wg {

void EnemyModel::AddPart(MeshRenderer& renderer, bool tinted) {
    if (tinted) renderer.material.color = _tint;
    _parts.push_back(Part{&renderer, tinted});
}

void EnemyModel::SetTint(const glm::vec4& tint) {
    _tint = tint;
    for (Part& part : _parts)
        if (part.tinted) part.renderer->material.color = tint;
}

}  // namespace wg
