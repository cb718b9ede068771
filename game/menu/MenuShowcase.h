#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace wg {

class GameContent;
class GameObject;
class ParticleSystem;
class VirtualCamera;

// The menu's stage behind its panels: the hero on a pedestal in a clearing at dusk,
// turning slowly, with sparks rising around him. The camera frames him where the
// menu leaves room: above the chapter cards on an upright screen, on the left of them
// in a wide window. The sky and fog are the menu's own while it is up and go back to
// what they were when it goes.
class MenuShowcase : public Component {
public:
    static constexpr float kTurnSpeed = 18.0f;  // degrees a second

    VirtualCamera* camera = nullptr;
    GameObject* hero = nullptr;       // the turntable the hero stands on
    std::vector<GameObject*> heroes;  // on the turntable, by hero id; one is shown
    ParticleSystem* sparks = nullptr;

    // The stage on new objects, as the menu scene has it, with the heroes of the
    // content (the first hero's look alone without it).
    static MenuShowcase* Build(Runtime& runtime, const GameContent* content = nullptr);

    // Puts hero `id` on the pedestal; an id of no hero changes nothing.
    void ShowHero(int id);
    int shownHero() const { return _shown; }

    // Where the hero's middle should appear, in fractions of the screen (x from the
    // left, y from the top), and the share of the screen's height he should fill.
    struct Framing {
        glm::vec2 spot{0.5f};
        float height = 0.3f;
    };
    static Framing FramingFor(glm::vec2 screen);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Frame(glm::vec2 screen);

    glm::vec4 _sky{0.0f};
    glm::vec3 _fog{0.0f};
    float _fogStart = 0.0f;
    float _fogEnd = 0.0f;
    DirectionalLight _light;
    int _shown = -1;
};

}  // namespace wg
