#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

class MeshRenderer;

// One enemy or boss look: the mesh renderers of its primitive parts, and
// which of them take the type's material (the rest keep their own colours).
// It sits on the model's renderer object, so hiding that object hides it.
class EnemyModel : public Component {
public:
    struct Part {
        MeshRenderer* renderer = nullptr;
        bool tinted = false;
    };

    void AddPart(MeshRenderer& renderer, bool tinted);
    const std::vector<Part>& parts() const { return _parts; }

    // The type's material colour for the tinted parts.
    void SetTint(const glm::vec4& tint);
    const glm::vec4& tint() const { return _tint; }

private:
    std::vector<Part> _parts;
    glm::vec4 _tint{1.0f};
};

}  // namespace wg
