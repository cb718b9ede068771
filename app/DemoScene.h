#pragma once

namespace wg {

class Runtime;

// The toolkit demo: a field with a steerable hero, a circling crowd of primitives, and
// an interface (title, a button that swaps the swatch's colour, a slider, the stick).
namespace DemoScene {

// Where the demo's colour button sits, as a fraction of the screen from the top left,
// and the swatch it recolours.
inline constexpr float kButtonX = 0.5f, kButtonY = 0.7f;
inline constexpr float kSwatchX = 0.85f, kSwatchY = 0.12f;

void Build(Runtime& runtime);

}  // namespace DemoScene

}  // namespace wg
