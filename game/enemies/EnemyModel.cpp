#include "game/enemies/EnemyModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace wg {

void EnemyModel::AddPart(GameObject& object, PrimitiveShape shape, const glm::vec4& color, bool tinted) {
    _parts.push_back(Part{&object, shape, color, tinted});
}

void EnemyModel::Draw(DrawList& list) const {
    if (!gameObject().activeInHierarchy()) return;
    for (const Part& part : _parts) {
        if (!part.object->activeInHierarchy()) continue;
        Material look;
        look.color = ColorOf(part);
        list.Add(*PrimitiveMeshes::Shared(part.shape), part.object->transform().localToWorldMatrix(), look);
    }
}

void EnemyModel::DrawAll(const Runtime& runtime, DrawList& list) {
    for (EnemyModel* model : runtime.FindObjectsOfType<EnemyModel>()) model->Draw(list);
}

}  // namespace wg
