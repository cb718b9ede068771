/*
 * Keeps the canvas registered with UiSystem for as long as it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace wg {

void Canvas::OnEnabled() {
    runtime().system<UiSystem>().Register(*this);
}

void Canvas::OnDisabled() {
    runtime().system<UiSystem>().Unregister(*this);
}

}  // namespace wg
