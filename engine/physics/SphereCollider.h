#pragma once

#include "engine/physics/Collider.h"

namespace wg {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Sphere(radius_, center()); }

private:
    float radius_;
};

}  // namespace wg
