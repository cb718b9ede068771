#pragma once

#include "engine/physics/Collider.h"

namespace wg {

// A box turned with its object; size is the full edge lengths.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : _size(size) {}

    glm::vec3 size() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Box(_size, center()); }

private:
    glm::vec3 _size;
};

}  // namespace wg
