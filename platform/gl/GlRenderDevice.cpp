/*
 * Draws a whole RenderFrame with GL and counts the draw calls, instances and triangles it took.
 * Init must succeed first, with the context current, because it builds the programs and buffers
 * the draws rely on. Draw then runs its passes in a fixed order: solid meshes, rims, shadows,
 * transparent meshes, particles, interface. The soft passes come later because they test against
 * the depth the solid ones leave. Mesh passes go through DrawPass, which uploads a mesh when its
 * id is first met and refills one shared instance buffer per batch.
 */
#include "platform/gl/GlRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/AnimationClip.h"
#include "platform/gl/GlShaderSources.h"

namespace wg {

namespace {

// The mesh shader poses rig parts by these numbers.
static_assert(static_cast<int>(RigPart::Root) == 0 && static_cast<int>(RigPart::Body) == 1 &&
              static_cast<int>(RigPart::ArmL) == 3 && static_cast<int>(RigPart::ArmR) == 4 &&
              static_cast<int>(RigPart::LegL) == 5 && static_cast<int>(RigPart::LegR) == 6);
// kMeshVertex repeats these lengths as its own constants, so a change on the C++ side alone stops
// the build here.
static_assert(InstancePose::kFlinchLength == 0.3f && InstancePose::kFlinchBlendIn == 0.05f &&
                  InstancePose::kFlinchBlendOut == 0.1f,
              "the mesh shader's flinch has these lengths");

// These numbers must match the layout locations in kMeshVertex. Locations 0 to 2 hold position,
// normal and uv, 3 to 6 the model matrix, 7 colour and 8 emissive.
constexpr GLuint kPaintAttribute = 9;
constexpr GLuint kRigAttribute = 10;
constexpr GLuint kPoseAttribute = 11;

// A per-vertex vec4 of a merged model, from a buffer of its own.
GLuint UploadVertexVec4(GLuint attribute, const std::vector<glm::vec4>& values) {
    // The caller must have the mesh's vertex array bound, since the enable and the pointer are
    // recorded there. The caller also owns the returned buffer.
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(glm::vec4)), values.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    return buffer;
}

// The rim's width: about two pixels on a phone held upright, more on a tall screen.
float RimPixels(int drawableHeight) {
    // A height of 1920 gives about 4.6 pixels and 840 gives 2; below 630 the floor of 1.5 takes
    // over.
    return std::max(1.5f, static_cast<float>(drawableHeight) / 420.0f);
}

// Makes the program current, which glUniform calls need, and sets the camera, light and fog. The
// sprite and rim programs lack some of these names; their location is then -1, and GL ignores a
// write to it. Uniforms special to one pass are set by Draw after this call.
void BindMeshUniforms(const GlProgram& program, const RenderFrame& frame) {
    program.Use();
    const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(frame.light.direction));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(frame.light.color));
    glUniform3fv(program.Uniform("uAmbientSky"), 1, glm::value_ptr(frame.light.ambientSky));
    glUniform3fv(program.Uniform("uAmbientGround"), 1, glm::value_ptr(frame.light.ambientGround));
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(frame.fogColor));
    glUniform2f(program.Uniform("uFogRange"), frame.fogStart, frame.fogEnd);
}

}  // namespace

// Needs the context still current. The zero checks cover an Init that stopped early and meshes
// without paint or rig. The programs delete themselves as members, after this body.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        if (mesh.paint) glDeleteBuffers(1, &mesh.paint);
        if (mesh.rig) glDeleteBuffers(1, &mesh.rig);
    }
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_uiVao) glDeleteVertexArrays(1, &_uiVao);
    if (_uiVertices) glDeleteBuffers(1, &_uiVertices);
    if (_uiIndices) glDeleteBuffers(1, &_uiIndices);
    if (_atlas) glDeleteTextures(1, &_atlas);
}

// Three programs share kMeshVertex, so one vertex array per mesh serves them all. On a failed
// build it returns before any buffer exists, with the reason in error.
bool GlRenderDevice::Init(bool gles, std::string* error) {
    using namespace GlShaderSources;
    if (!_meshProgram.Build(kMeshVertex, kMeshFragment, gles, error)) return false;
    if (!_spriteProgram.Build(kMeshVertex, kSpriteFragment, gles, error)) return false;
    if (!_rimProgram.Build(kMeshVertex, kRimFragment, gles, error)) return false;
    if (!_uiProgram.Build(kUiVertex, kUiFragment, gles, error)) return false;

    glGenBuffers(1, &_instanceBuffer);
    // Meshes without paint or rig read these constants: white, fully tinted, the root.
    glVertexAttrib4f(kPaintAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    // Constant attribute values belong to the context, not to a vertex array. Set once, they reach
    // each mesh whose vertex array leaves these two locations disabled.
    glVertexAttrib4f(kRigAttribute, 0.0f, 0.0f, 0.0f, 0.0f);

    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVertices);
    glGenBuffers(1, &_uiIndices);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVertices);
    // The vertex array remembers this index buffer, and each pointer below remembers the vertex
    // buffer bound when it is set. DrawUi can therefore refill both without describing the layout
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIndices);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, shape)));
    glBindVertexArray(0);

    // Until an atlas arrives the interface samples plain white.
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and with a single level the texture would be
    // incomplete. These settings stay with the texture when SyncAtlas replaces its image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Returns the GPU copy for the mesh's id, making it on first sight. Later calls return at once, so
// edits to the mesh under the same id do not reach the GPU. The reference stays valid as the map
// grows, because unordered_map does not move its elements.
GlRenderDevice::GpuMesh& GlRenderDevice::Upload(const MeshData& mesh) {
    auto [it, inserted] = _meshes.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    if (!inserted) return gpu;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Bound while gpu.vao is bound, so the vertex array keeps it and DrawPass need not bind
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Needs exactly one value per vertex, or the draw could read past the buffer's end. Otherwise
    // the id stays 0 and Init's constants apply.
    if (!mesh.paint.empty() && mesh.paint.size() == mesh.vertices.size())
        gpu.paint = UploadVertexVec4(kPaintAttribute, mesh.paint);
    if (!mesh.rig.empty() && mesh.rig.size() == mesh.vertices.size())
        gpu.rig = UploadVertexVec4(kRigAttribute, mesh.rig);

    // Per-instance attributes all come from the one shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei istride = sizeof(InstanceData);
    // A matrix takes four vec4 locations, one per column: column 2 goes to location 5, 32 bytes
    // into model. Divisor 1 steps once per instance instead of per vertex. The vertex array
    // records the buffer's name and offsets, so the pointers survive DrawPass giving the buffer
    // new storage.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, istride,
            reinterpret_cast<void*>(offsetof(InstanceData, model) + sizeof(glm::vec4) * column));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<void*>(offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<void*>(offsetof(InstanceData, emissive)));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(kPoseAttribute);
    glVertexAttribPointer(kPoseAttribute, 4, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<void*>(offsetof(InstanceData, pose)));
    glVertexAttribDivisor(kPoseAttribute, 1);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return gpu;
}

// Draws the batches of one pass in frame order with whatever program, blending and culling the
// caller has set.
void GlRenderDevice::DrawPass(const RenderFrame& frame, RenderPass pass) {
    for (const DrawBatch& batch : frame.batches) {
        if (batch.pass != pass || batch.instances.empty() || !batch.mesh) continue;
        GpuMesh& gpu = Upload(*batch.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Orphan and refill: the driver keeps the previous draw's copy alive.
        const auto bytes = static_cast<GLsizeiptr>(batch.instances.size() * sizeof(InstanceData));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch.instances.data());
        glBindVertexArray(gpu.vao);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        ++_stats.drawCalls;
        _stats.instances += static_cast<int>(batch.instances.size());
        // With 36 indices and 10 instances this adds 12 x 10 = 120. Outlined batches count twice,
        // as they are drawn twice.
        _stats.triangles += gpu.indexCount / 3 * static_cast<int>(batch.instances.size());
    }
}

void GlRenderDevice::SyncAtlas(const AtlasImage* atlas) {
    if (!atlas || atlas->width <= 0 || atlas->height <= 0) return;
    // Both must match: another atlas may carry the same revision number. Pixels changed without a
    // new revision are not sent again.
    if (atlas == _atlasSource && atlas->revision == _atlasRevision) return;
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas->width, atlas->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas->rgba.data());
    _atlasSource = atlas;
    _atlasRevision = atlas->revision;
}

// With the depth test off, triangles cover one another in index order, so what comes later in the
// list lies on top.
void GlRenderDevice::DrawUi(const RenderFrame& frame) {
    if (frame.ui.indices.empty()) return;
    SyncAtlas(frame.uiAtlas);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage adds up: 0.5 over an opaque 1.0 gives 0.5 +
    // 0.5 = 1.0, where SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _uiProgram.Use();
    glUniform2f(_uiProgram.Uniform("uScreenSize"), static_cast<float>(frame.width),
                static_cast<float>(frame.height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glUniform1i(_uiProgram.Uniform("uAtlas"), 0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.ui.vertices.size() * sizeof(UiVertex)),
                 frame.ui.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame.ui.indices.size() * sizeof(std::uint32_t)),
                 frame.ui.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.ui.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(frame.ui.indices.size() / 3);
}

void GlRenderDevice::Draw(const RenderFrame& frame) {
    _stats = {};
    _width = frame.width;
    _height = frame.height;
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(frame.clearColor.x, frame.clearColor.y, frame.clearColor.z, frame.clearColor.w);
    // The depth clear obeys this mask, so writes must be on before it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The view is left-handed (see CameraLens), so outward faces wind clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    BindMeshUniforms(_meshProgram, frame);
    DrawPass(frame, RenderPass::Opaque);
    DrawPass(frame, RenderPass::Outlined);
    // The rims: the back faces of the outlined units pushed out a few pixels on screen,
    // so a dark line shows wherever the unit meets what lies behind it.
    BindMeshUniforms(_rimProgram, frame);
    // Only the rim program gets a width. In the mesh and sprite programs uOutline keeps the zero
    // that linking gives it, so their vertices are not pushed out.
    glUniform1f(_rimProgram.Uniform("uOutline"), RimPixels(frame.height));
    glUniform2f(_rimProgram.Uniform("uViewport"), static_cast<float>(frame.width),
                static_cast<float>(frame.height));
    // The bodies are already in the depth buffer, so the widened back faces show only where they
    // stick out past them.
    glCullFace(GL_FRONT);
    DrawPass(frame, RenderPass::Outlined);
    glCullFace(GL_BACK);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so solid things hide what follows, but soft surfaces no longer block
    // one another. Among them the drawing order decides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    BindMeshUniforms(_spriteProgram, frame);
    // The disc is at full strength out to 0.35 of its radius, then fades to the edge. Particles
    // use 0.15 and so look softer.
    glUniform1f(_spriteProgram.Uniform("uInnerRadius"), 0.35f);
    DrawPass(frame, RenderPass::Shadow);

    glEnable(GL_CULL_FACE);
    BindMeshUniforms(_meshProgram, frame);
    DrawPass(frame, RenderPass::Transparent);

    glDisable(GL_CULL_FACE);
    BindMeshUniforms(_spriteProgram, frame);
    glUniform1f(_spriteProgram.Uniform("uInnerRadius"), 0.15f);
    DrawPass(frame, RenderPass::Particle);
    glDepthMask(GL_TRUE);

    DrawUi(frame);
}

bool GlRenderDevice::ReadPixels(Bitmap& out) {
    // The size comes from the last Draw, so before the first one there is nothing to read.
    if (_width <= 0 || _height <= 0) return false;
    out.Resize(_width, _height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, out.Pixels().data());
    // GL hands over the bottom row first.
    out.FlipVertically();
    // The window is opaque whatever the blending left in the alpha channel.
    for (std::size_t i = 3; i < out.Pixels().size(); i += 4) out.Pixels()[i] = 255;
    // An error still pending from an earlier GL call also makes this false.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace wg
