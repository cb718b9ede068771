#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/SceneRenderer.h"

namespace wg {

class EnemyModel;
class Runtime;

// Every enemy model of a runtime, drawn as one contributor to the frame: each
// frame it walks them in one flat list, and only those the camera can see
// work out their pose and add their instance and shadow. A crowd spread over
// the field costs its visible part, not its size. One per runtime
// (runtime.system<EnemyModelBatch>()), registered with the scene renderer
// when made.
class EnemyModelBatch : public RenderContributor {
public:
    explicit EnemyModelBatch(Runtime& runtime);

    void Add(EnemyModel& model);
    void Remove(EnemyModel& model);
    std::size_t size() const { return _models.size(); }

    void Contribute(DrawList& list, const CameraView& camera) override;

private:
    std::vector<EnemyModel*> _models;
};

}  // namespace wg
