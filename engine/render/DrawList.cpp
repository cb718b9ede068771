/*
 * Collects instances into batches, one for each pair of render pass and mesh. Add turns a material
 * into instance data and a pass, and BatchFor finds or creates the batch that receives it. Batches
 * outlive Clear, so a mesh drawn again finds its old one.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace wg {

void DrawList::Clear() {
    // Only the instances go: _index holds positions in _batches, so removing batches here would
    // leave it pointing at the wrong ones.
    for (auto& batch : _batches) batch.instances.clear();
}

// The batch stores the mesh's address, so the mesh must stay alive for as long as the batch's
// pointer is used.
DrawBatch& DrawList::BatchFor(RenderPass pass, const MeshData& mesh) {
    // The pass fills the high half and the id the low half: pass 1 with id 7 gives 0x100000007.
    const std::uint64_t key = (static_cast<std::uint64_t>(pass) << 32) | mesh.Id();
    auto [it, inserted] = _index.try_emplace(key, _batches.size());
    if (inserted) {
        DrawBatch batch;
        batch.pass = pass;
        batch.mesh = &mesh;
        _batches.push_back(std::move(batch));
    }
    DrawBatch& batch = _batches[it->second];
    // A mesh freed and another allocated at the same address keeps its id unique, but
    // refresh the pointer in case the old one was replaced by a copy.
    batch.mesh = &mesh;
    return batch;
}

void DrawList::Add(const MeshData& mesh, const glm::mat4& model, const Material& material) {
    InstanceData instance;
    instance.model = model;
    instance.color = material.color;
    // The fourth component tells the surface kind. Ground wins over the other flags and puts its
    // patch color where the emissive color would go.
    if (material.ground)
        instance.emissive = glm::vec4(material.patchColor, InstanceSurface::kGround);
    else
        instance.emissive =
            glm::vec4(material.emissive, material.unlit ? InstanceSurface::kUnlit : InstanceSurface::kLit);
    RenderPass pass = RenderPass::Opaque;
    // A material both transparent and outlined goes to the transparent pass.
    if (material.transparent)
        pass = RenderPass::Transparent;
    else if (material.outlined)
        pass = RenderPass::Outlined;
    Add(pass, mesh, instance);
}

void DrawList::Add(RenderPass pass, const MeshData& mesh, const InstanceData& instance) {
    BatchFor(pass, mesh).instances.push_back(instance);
}

void DrawList::AddBlobShadow(const glm::vec3& groundPoint, float diameter, float strength) {
    // Sharing one plane mesh puts all blob shadows in a single batch.
    const MeshData& plane = *PrimitiveMeshes::Shared(PrimitiveShape::Plane);
    InstanceData instance;
    // Lifted a little to stay above the ground without depth fighting.
    instance.model = glm::scale(glm::translate(glm::mat4(1.0f), groundPoint + glm::vec3(0.0f, 0.03f, 0.0f)),
                                glm::vec3(diameter, 1.0f, diameter));
    instance.color = glm::vec4(0.05f, 0.07f, 0.12f, strength);
    Add(RenderPass::Shadow, plane, instance);
}

std::size_t DrawList::NonEmptyBatchCount() const {
    std::size_t n = 0;
    // Batches emptied by Clear are still listed, so they must be skipped.
    for (const auto& batch : _batches)
        if (!batch.instances.empty()) ++n;
    return n;
}

std::size_t DrawList::InstanceCount() const {
    std::size_t n = 0;
    for (const auto& batch : _batches) n += batch.instances.size();
    return n;
}

}  // namespace wg
