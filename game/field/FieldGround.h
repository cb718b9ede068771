#pragma once

#include "engine/core/Component.h"

namespace wg {

class Runtime;

// The ground of the endless field: one wide static box tagged "LevelCollider"
// (its top at y = 0) with a grass plane and a grid of faint lines drawn on it.
// It keeps under the hero, moving in whole grid cells, so the pattern never
// slides under his feet and he never reaches its edge.
class FieldGround : public Component {
public:
    static constexpr float kSize = 400.0f;
    static constexpr float kCell = 4.0f;
    static constexpr int kLinesEachWay = 31;  // drawn around the centre

    // The ground's centre for a hero at (x, z): his cell's corner.
    static float Snap(float coordinate);

    static FieldGround* Build(Runtime& runtime);

    void OnFixedStep() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();
};

}  // namespace wg
