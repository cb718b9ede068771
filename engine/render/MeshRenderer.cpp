/*
 * Feeds one mesh into the draw list whenever a frame is built between OnEnabled and OnDisabled,
 * unless it is hidden, unset or out of view. SetMesh also refreshes the cached reach that this
 * view test depends on, so the mesh must not be swapped without it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ViewFrustum.h"

namespace wg {

MeshRenderer::MeshRenderer() : MeshRenderer(PrimitiveShape::Box) {}

MeshRenderer::MeshRenderer(PrimitiveShape shape, const Material& m) : material(m) {
    SetMesh(PrimitiveMeshes::Shared(shape));
}

MeshRenderer::MeshRenderer(Mesh mesh, const Material& m) : material(m) {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    _reach = _mesh ? MeshReach(*_mesh) : 0.0f;
}

void MeshRenderer::OnEnabled() {
    _drawsFrom = &transform().localToWorldMatrix();
    runtime().system<SceneRenderer>().Register(*this);
}

void MeshRenderer::OnDisabled() {
    runtime().system<SceneRenderer>().Unregister(*this);
}

void MeshRenderer::Contribute(DrawList& list, const CameraView&) {
    if (!visible || !_mesh) return;
    const glm::mat4& world = transform().localToWorldMatrix();
    // One test covers both, so an object out of view loses its blob shadow too.
    if (!list.Sees(glm::vec3(world[3]), WorldReach(world, _reach))) return;
    list.Add(*_mesh, world, material);
    if (shadowDiameter > 0.0f) list.AddBlobShadow({world[3].x, 0.0f, world[3].z}, shadowDiameter);
}

}  // namespace wg
