#pragma once

namespace wg {

class Runtime;

// What the runtime needs from the machine it runs on: events at the start of
// a frame and a picture at its end. The headless platform does neither.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void PollEvents(Runtime& /*runtime*/) {}
    virtual void Render(Runtime& /*runtime*/) {}
    virtual bool QuitRequested() const { return false; }
};

}  // namespace wg
