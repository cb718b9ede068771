#pragma once

#include <string>

namespace wg {

class GameObject;
class Runtime;

// How a replay names a pressed button: the path of names from its scene root
// ("Canvas/WinScreen/FinWave/FinLevelButton"), a "#n" after a name picking the n-th of
// several siblings so named, and a backslash before a "/", "#" or backslash that a name
// holds.
class ButtonPath {
public:
    static std::string Of(const GameObject& object);
    // The object at the path, or null when there is none.
    static GameObject* Find(const Runtime& runtime, const std::string& path);
};

}  // namespace wg
