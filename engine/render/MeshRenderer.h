#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

// Draws a mesh at its object's world transform, while it is in the camera's view.
// Renderers of one shared mesh draw in one instanced call whatever their colours.
class MeshRenderer : public Component, public RenderContributor {
public:
    MeshRenderer();
    explicit MeshRenderer(PrimitiveShape shape, const Material& material = {});
    MeshRenderer(Mesh mesh, const Material& material);

    void SetShape(PrimitiveShape shape) { SetMesh(PrimitiveMeshes::Shared(shape)); }
    void SetMesh(Mesh mesh);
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
    Mesh _mesh;
    float _reach = 0.0f;  // of the mesh, from its origin
};

}  // namespace wg
