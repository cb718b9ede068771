#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ViewFrustum.h"

namespace wg {

// Groups everything a frame draws into one batch per (pass, mesh). Adding is O(1), so
// the cost grows linearly with the number of objects and the number of draw calls
// grows only with the number of distinct meshes.
class DrawList {
public:
    // Forgets last frame's instances; batch storage is kept to avoid reallocations.
    void Clear();

    void Add(const MeshData& mesh, const glm::mat4& model, const Material& material);
    void Add(RenderPass pass, const MeshData& mesh, const InstanceData& instance);
    // A soft dark disc on the ground under an object.
    void AddBlobShadow(const glm::vec3& groundPoint, float diameter, float strength = 0.45f);

    // The view the frame is built for: contributors leave out what it cannot
    // see. Without one (a list filled by hand) everything counts as seen.
    void SetView(const ViewFrustum* view) { _view = view; }
    bool Sees(const glm::vec3& centre, float radius) const { return !_view || _view->Sees(centre, radius); }

    std::span<const DrawBatch> Batches() const { return _batches; }
    std::size_t NonEmptyBatchCount() const;
    std::size_t InstanceCount() const;

private:
    DrawBatch& BatchFor(RenderPass pass, const MeshData& mesh);

    std::vector<DrawBatch> _batches;
    std::unordered_map<std::uint64_t, std::size_t> _index;
    const ViewFrustum* _view = nullptr;
};

}  // namespace wg
