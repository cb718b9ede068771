/*
 * Describes a sphere of the stored radius around the collider's center; a new radius is stored
 * before ShapeChanged runs, so LocalShape already returns it.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace wg {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

protected:
    ShapeDesc LocalShape() const override { return ShapeDesc::Sphere(_radius, center()); }

private:
    float _radius;
};

}  // namespace wg
