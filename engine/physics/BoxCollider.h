#pragma once

#include "engine/physics/Collider.h"

namespace wg {

// A box turned with its object; size is the full edge lengths.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : size_(size) {}

    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& size) {
        size_ = size;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Box(size_, center()); }

private:
    glm::vec3 size_;
};

}  // namespace wg
