/*
 * Swaps the renderer's sky, fog and light for the field's own while enabled. OnEnabled saves the
 * old values before overwriting them, and OnDisabled writes those back, so changes made to these
 * settings in between are lost.
 */
#include "game/world/FieldAtmosphere.h"

#include "engine/core/Runtime.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

void FieldAtmosphere::OnEnabled() {
    SceneRenderer& renderer = runtime().system<SceneRenderer>();
    _sky = renderer.clearColor;
    _fog = renderer.fogColor;
    _fogStart = renderer.fogStart;
    _fogEnd = renderer.fogEnd;
    _light = renderer.light;
    renderer.clearColor = look.sky;
    renderer.fogColor = glm::vec3(look.sky);
    renderer.fogStart = look.fogStart;
    renderer.fogEnd = look.fogEnd;
    renderer.light = look.light;
}

void FieldAtmosphere::OnDisabled() {
    SceneRenderer& renderer = runtime().system<SceneRenderer>();
    renderer.clearColor = _sky;
    renderer.fogColor = _fog;
    renderer.fogStart = _fogStart;
    renderer.fogEnd = _fogEnd;
    renderer.light = _light;
}

}  // namespace wg
