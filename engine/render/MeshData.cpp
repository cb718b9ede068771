#include "engine/render/MeshData.h"

#include <atomic>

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

void MeshData::Translate(const glm::vec3& offset) {
    for (auto& v : vertices) v.position += offset;
}

}  // namespace wg
