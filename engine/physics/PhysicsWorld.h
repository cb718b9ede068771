#pragma once

namespace wg {

class Runtime;

// The runtime's physics world; the engine's physics module fills it in.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime) : runtime_(runtime) {}
    // One fixed step: integration, then contact callbacks.
    void Step(float dt);

private:
    Runtime& runtime_;
};

}  // namespace wg
