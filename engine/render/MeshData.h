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
    // Merged models only, one per vertex (empty otherwise). paint: rgb the vertex's own
    // colour, a how much of the instance colour tints it (1 all, 0 none), so one mesh
    // keeps fixed details beside a tinted body. rig: xyz the pivot of the part the vertex
    // belongs to, w that part (a RigPart), which the vertex shader poses per instance.
    std::vector<glm::vec4> paint;
    std::vector<glm::vec4> rig;

    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Moves every vertex; normals are unchanged (translation only).
    void Translate(const glm::vec3& offset);

    // Appends `part` placed by `placement` (normals follow it), its vertices painted with
    // `paint` and rigged as `rigPart`, pivoting about where the placement puts its origin.
    void AppendPart(const MeshData& part, const glm::mat4& placement, const glm::vec4& paint,
                    int rigPart = 0);

private:
    std::uint32_t _id;
    std::string _name;
};

using Mesh = std::shared_ptr<const MeshData>;

}  // namespace wg
