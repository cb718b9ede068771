#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

// Triangle mesh on the CPU side. Every mesh gets a process-unique id so that the
// render device can cache its GPU copy and the draw list can batch identical meshes.
class MeshData {
public:
    MeshData();
    explicit MeshData(std::string name);

    std::uint32_t Id() const { return _id; }
    const std::string& Name() const { return _name; }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Moves every vertex; normals are unchanged (translation only).
    void Translate(const glm::vec3& offset);

private:
    std::uint32_t _id;
    std::string _name;
};

using Mesh = std::shared_ptr<const MeshData>;

}  // namespace wg
