#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace wg {

MeshRenderer::MeshRenderer(PrimitiveShape shape, const Material& m)
    : material(m), _mesh(PrimitiveMeshes::Shared(shape)) {}

MeshRenderer::MeshRenderer(Mesh mesh, const Material& m) : material(m), _mesh(std::move(mesh)) {}

void MeshRenderer::OnEnabled() { runtime().system<SceneRenderer>().Register(*this); }

void MeshRenderer::OnDisabled() { runtime().system<SceneRenderer>().Unregister(*this); }

void MeshRenderer::Contribute(DrawList& list, const CameraView&) {
    if (!visible || !_mesh) return;
    const Transform& t = transform();
    list.Add(*_mesh, t.localToWorldMatrix(), material);
    if (shadowDiameter > 0.0f) {
        const glm::vec3 p = t.position();
        list.AddBlobShadow({p.x, 0.0f, p.z}, shadowDiameter);
    }
}

}  // namespace wg
