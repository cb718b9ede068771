#pragma once

#include "engine/physics/Collider.h"

namespace wg {

// A capsule that always stands upright, whatever its object's rotation.
// Height is end to end, caps included; a height below twice the radius gives
// a sphere.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f) : radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Capsule(radius_, height_, center()); }

private:
    float radius_;
    float height_;
};

}  // namespace wg
