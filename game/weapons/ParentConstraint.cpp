/*
 * Places its object at the weighted mean of its live sources, at once when one is added.
 */
#include "game/weapons/ParentConstraint.h"

#include "engine/core/GameObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"

namespace wg {

void ParentConstraint::AddSource(Transform& source, float weight) {
    _sources.push_back({Ref<GameObject>(&source.gameObject()), weight});
    Apply();
}

void ParentConstraint::Apply() {
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float total = 0.0f;
    bool first = true;
    for (const Source& s : _sources) {
        GameObject* target = s.target.get();
        if (!target || s.weight <= 0.0f) continue;
        total += s.weight;
        position += target->transform().position() * s.weight;
        const glm::quat r = target->transform().rotation();
        // A running mean: with three sources of weight 1 the second is blended in by 1/2, the
        // third by 1/3.
        rotation = first ? r : stable::Slerp(rotation, r, s.weight / total);
        first = false;
    }
    // With no live source of positive weight the object stays put, and nothing is divided by 0.
    if (total <= 0.0f) return;
    transform().SetPosition(position / total);
    if (followRotation) transform().SetRotation(rotation);
}

}  // namespace wg
