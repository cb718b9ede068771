#include "engine/render/ViewFrustum.h"

#include <algorithm>

namespace wg {

ViewFrustum::ViewFrustum(const CameraView& camera) {
    const glm::mat4 m = camera.projection * camera.view;
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Clip space keeps -w <= x, y, z <= w; the near plane taken this way also
    // holds for a depth range from 0, only a little wider.
    const glm::vec4 w = row(3);
    const glm::vec4 planes[6] = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(planes[i]));
        _planes[i] = length > 0.0f ? planes[i] / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

bool ViewFrustum::Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : _planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

float MeshReach(const MeshData& mesh) {
    float reach2 = 0.0f;
    for (const MeshVertex& v : mesh.vertices) reach2 = std::max(reach2, glm::dot(v.position, v.position));
    return glm::sqrt(reach2);
}

}  // namespace wg
