#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {

class DrawList;
class Runtime;

// The drawable side of one enemy or boss look: its primitive parts, the
// tinted ones taking the type's material and the details their own colours.
// It sits on the model's renderer object, so hiding that object hides it.
class EnemyModel : public Component {
public:
    struct Part {
        GameObject* object = nullptr;
        PrimitiveShape shape = PrimitiveShape::Box;
        glm::vec4 color{1.0f};
        bool tinted = false;
    };

    void AddPart(GameObject& object, PrimitiveShape shape, const glm::vec4& color, bool tinted);
    const std::vector<Part>& parts() const { return _parts; }

    // The type's material colour for the tinted parts.
    void SetTint(const glm::vec4& tint) { _tint = tint; }
    const glm::vec4& tint() const { return _tint; }
    glm::vec4 ColorOf(const Part& part) const { return part.tinted ? _tint : part.color; }

    // Adds the shown parts; nothing while the model is hidden.
    void Draw(DrawList& list) const;
    // Every shown enemy and boss model of the scene.
    static void DrawAll(const Runtime& runtime, DrawList& list);

private:
    std::vector<Part> _parts;
    glm::vec4 _tint{1.0f};
};

}  // namespace wg
