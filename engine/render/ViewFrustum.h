#pragma once

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

namespace wg {

// What a camera can see, as the six planes around its view, so that a frame
// leaves out what lies outside it (most of a large crowd, most of the field).
class ViewFrustum {
public:
    explicit ViewFrustum(const CameraView& camera);

    // Whether any of the sphere may be in view (a sphere near a corner may be
    // kept though just outside it: never the other way round).
    bool Sees(const glm::vec3& centre, float radius) const;

private:
    glm::vec4 _planes[6];  // xyz inward unit normal, w offset
};

// How far the mesh reaches from its own origin: the radius of a sphere about
// the origin that holds every vertex.
float MeshReach(const MeshData& mesh);

// The sphere about a world matrix's origin that holds a mesh of this reach
// drawn with it.
inline float WorldReach(const glm::mat4& world, float reach) {
    const float scale2 = glm::max(glm::max(glm::dot(glm::vec3(world[0]), glm::vec3(world[0])),
                                           glm::dot(glm::vec3(world[1]), glm::vec3(world[1]))),
                                  glm::dot(glm::vec3(world[2]), glm::vec3(world[2])));
    return reach * glm::sqrt(scale2);
}

}  // namespace wg
