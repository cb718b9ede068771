#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

// Draws a mesh at its object's world transform. Renderers of one shared mesh draw in
// one instanced call whatever their colours.
class MeshRenderer : public Component, public RenderContributor {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveShape shape, const Material& material = {});
    MeshRenderer(Mesh mesh, const Material& material);

    void SetShape(PrimitiveShape shape) { _mesh = PrimitiveMeshes::Shared(shape); }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }
    const Mesh& mesh() const { return _mesh; }

    Material material;
    // A soft disc on the ground (y = 0) under the object, this wide; 0 for none.
    float shadowDiameter = 0.0f;
    // Hidden renderers stay registered but draw nothing (blinking, pooled looks).
    bool visible = true;

    void OnEnabled() override;
    void OnDisabled() override;
    void Contribute(DrawList& list, const CameraView& camera) override;

private:
    Mesh _mesh = PrimitiveMeshes::Shared(PrimitiveShape::Box);
};

}  // namespace wg
