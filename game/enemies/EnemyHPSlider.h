#pragma once

#include <cstddef>

#include <glm/glm.hpp>

namespace wg {

class EnemyFeedback;
class GameObject;

// An enemy's small health bar (range 0 to 100) over its head, shown from the first hit
// on. The enemy holds only the bar's state; the scene's EnemyFeedback draws every shown
// bar at once, so a bar is no object of its own and costs nothing while hidden.
class EnemyHPSlider {
public:
    static constexpr float kMax = 100.0f;

    // World units above the enemy's position, and the size in the units of a world
    // canvas (EnemyFeedback::kWorldUnitsPerUnit).
    float height = 2.6f;
    glm::vec2 size{70.0f, 9.0f};
    // Over the owner's head, or not drawn there (a boss's health shows at the top of the
    // screen instead).
    bool overHead = true;

    EnemyHPSlider() = default;
    EnemyHPSlider(const EnemyHPSlider&) = delete;
    EnemyHPSlider& operator=(const EnemyHPSlider&) = delete;
    ~EnemyHPSlider();

    // The enemy the bar stands over.
    void Attach(const GameObject& enemy) { _enemy = &enemy; }
    const GameObject* enemy() const { return _enemy; }

    // The bar keeps its value within its range, as a slider does.
    void SetValue(float value);
    float value() const { return _value; }
    float maxValue() const { return kMax; }
    void Show(bool shown);
    bool shown() const { return _shown; }
    // Where the bar's centre stands in the world now.
    glm::vec3 anchor() const;
    // The middle of the owner's body: the bar is drawn straight above it on the screen,
    // wherever the view's perspective would lean a point at the bar's height.
    glm::vec3 bodyCentre() const;

private:
    friend class EnemyFeedback;
    const GameObject* _enemy = nullptr;
    EnemyFeedback* _feedback = nullptr;
    std::size_t _slot = 0;
    float _value = kMax;
    bool _shown = false;
};

}  // namespace wg
