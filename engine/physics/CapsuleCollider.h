#pragma once

#include "engine/physics/Collider.h"

namespace wg {

// A capsule that always stands upright, whatever its object's rotation.
// Height is end to end, caps included; a height below twice the radius gives
// a sphere.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f) : _radius(radius), _height(height) {}

    float radius() const { return _radius; }
    float height() const { return _height; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Capsule(_radius, _height, center()); }

private:
    float _radius;
    float _height;
};

}  // namespace wg
