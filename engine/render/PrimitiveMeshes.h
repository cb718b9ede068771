#pragma once

#include "engine/render/MeshData.h"

namespace wg {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

// Meshes built in code: there are no model files. All are centred on the origin with
// y up; the quad faces +z (billboards, particles) and the plane faces +y (ground).
namespace PrimitiveMeshes {

MeshData MakeBox(const glm::vec3& size = glm::vec3(1.0f));
MeshData MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// height is the total height, tips included.
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int ringsPerCap = 8);
MeshData MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// The base sits at -height/2, the tip at +height/2.
MeshData MakeCone(float radius = 0.5f, float height = 1.0f, int segments = 24);
MeshData MakePlane(float width = 1.0f, float depth = 1.0f, int subdivisions = 1);
MeshData MakeQuad(float width = 1.0f, float height = 1.0f);

MeshData Make(PrimitiveShape shape);

// One shared mesh per shape, so every object drawn with it lands in the same
// instanced batch.
const Mesh& Shared(PrimitiveShape shape);

}  // namespace PrimitiveMeshes

}  // namespace wg
