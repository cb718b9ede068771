#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class Transform;

// Makes its object follow the weighted sources' position and rotation, before
// each physics step and each frame.
class ParentConstraint : public Component {
public:
    // False: only the position follows; the object keeps its own turn.
    bool followRotation = true;

    struct Source {
        Ref<GameObject> target;
        float weight = 1.0f;
    };

    void AddSource(Transform& source, float weight);
    const std::vector<Source>& sources() const { return _sources; }

    // Moves the object to the sources now.
    void Apply();

    void OnEnabled() override { Apply(); }
    void OnFixedStep() override { Apply(); }
    void OnFrame() override { Apply(); }

private:
    std::vector<Source> _sources;
};

}  // namespace wg
