#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/gl/GlApi.h"

#include "engine/render/RenderDevice.h"
#include "platform/gl/GlProgram.h"

namespace wg {

// OpenGL 3.3 core / GLES 3 back-end. Meshes are uploaded on first use and kept by id;
// each batch is one glDrawElementsInstanced (an outlined one two: the body and its rim);
// the whole interface is one more draw.
class GlRenderDevice : public RenderDevice {
public:
    GlRenderDevice() = default;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;
    ~GlRenderDevice() override;

    // Needs a current context.
    bool Init(bool gles, std::string* error);

    void Draw(const RenderFrame& frame) override;
    RenderStats LastStats() const override { return _stats; }
    bool ReadPixels(Bitmap& out) override;

private:
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLuint paint = 0, rig = 0;  // merged models only
        GLsizei indexCount = 0;
    };

    GpuMesh& Upload(const MeshData& mesh);
    void DrawPass(const RenderFrame& frame, RenderPass pass);
    void DrawUi(const RenderFrame& frame);
    void SyncAtlas(const AtlasImage* atlas);

    GlProgram _meshProgram, _spriteProgram, _rimProgram, _uiProgram;
    std::unordered_map<std::uint32_t, GpuMesh> _meshes;
    GLuint _instanceBuffer = 0;
    GLuint _uiVao = 0, _uiVertices = 0, _uiIndices = 0;
    GLuint _atlas = 0;
    const AtlasImage* _atlasSource = nullptr;
    std::uint32_t _atlasRevision = 0;
    int _width = 0, _height = 0;
    RenderStats _stats;
};

}  // namespace wg
