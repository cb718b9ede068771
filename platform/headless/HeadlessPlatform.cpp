/*
 * Turns a runtime's scene and then its interface into one kept frame, which the counting device
 * then draws.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiSystem.h"

namespace wg {

void HeadlessPlatform::Render(Runtime& runtime) {
    runtime.system<SceneRenderer>().BuildFrame(_screen.x, _screen.y, _frame);
    runtime.system<UiSystem>().AddToFrame(_frame);
    _device.Draw(_frame);
}

}  // namespace wg
