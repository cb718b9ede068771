/*
 * Builds triangle meshes on the CPU by appending to vertex and index arrays, and merges placed
 * parts into one model. An id is drawn from one process-wide counter at construction, so a copied
 * mesh keeps the id of its source. Triangles refer to vertices by the index AddVertex returned, so
 * reordering or removing vertices breaks them.
 */
#include "engine/render/MeshData.h"

#include <atomic>
#include <utility>

namespace wg {

namespace {
std::uint32_t NextMeshId() {
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

MeshData::MeshData() : _id(NextMeshId()) {}

MeshData::MeshData(std::string name) : _id(NextMeshId()), _name(std::move(name)) {}

std::uint32_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void MeshData::AppendPart(const MeshData& part, const glm::mat4& placement, const glm::vec4& paintColor,
                          int rigPart) {
    // Taken before the part's vertices arrive: with 24 vertices present, the part's triangle 0, 1,
    // 2 becomes 24, 25, 26, or 24, 26, 25 when mirrored.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Vertices from before the first painted part keep the plain look.
    paint.resize(vertices.size(), glm::vec4(1.0f));
    rig.resize(vertices.size(), glm::vec4(0.0f));
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. The
    // placement must be invertible, so no axis may be scaled to zero.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const glm::vec4 pivot(glm::vec3(placement[3]), static_cast<float>(rigPart));
    for (const MeshVertex& v : part.vertices) {
        vertices.push_back(
            {glm::vec3(placement * glm::vec4(v.position, 1.0f)), glm::normalize(normals * v.normal), v.uv});
        paint.push_back(paintColor);
        rig.push_back(pivot);
    }
    // A mirroring placement turns the triangles inside out unless they are rewound.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (mirrored) std::swap(b, c);
        AddTriangle(base + a, base + b, base + c);
    }
}

void MeshData::Translate(const glm::vec3& offset) {
    for (auto& v : vertices) v.position += offset;
}

}  // namespace wg
