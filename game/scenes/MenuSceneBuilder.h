#pragma once

namespace wg {

class Runtime;

// The menu scene, until the menu is built: an empty scene under its name, so
// that returning from a match lands somewhere.
class MenuSceneBuilder {
public:
    static void Build(Runtime& runtime);
};

}  // namespace wg
