#pragma once

#include <cstddef>
#include <string>

#include <glm/glm.hpp>

namespace wg {

class EnemyFeedback;
class GameObject;

// The floating number over a hit enemy: shown for 0.9 s where the hit landed, yellow
// with "Crit!" above it for a critical hit, one at a time per enemy. The enemy holds
// only the number's state; the scene's EnemyFeedback draws every shown number at once.
class DamageText {
public:
    static constexpr float kShowTime = 0.9f;

    // Where the number stands (set when shown) and how high above the enemy.
    glm::vec3 initPos{0.0f};
    int goTop = 6;

    // What the number shows.
    std::string shownText;
    glm::vec4 shownColor{1.0f};

    DamageText() = default;
    DamageText(const DamageText&) = delete;
    DamageText& operator=(const DamageText&) = delete;
    ~DamageText();

    // The enemy the number belongs to; a boss's stands higher.
    void Attach(const GameObject& enemy);

    void Show(float dam, bool crit);
    void Stop();
    bool showing() const;
    // Seconds since it was shown.
    float age() const;

    // The text and colour a hit shows (halves round to the even neighbour).
    static std::string Format(float dam, bool crit);
    static glm::vec4 Colour(bool crit);

private:
    friend class EnemyFeedback;
    double Now() const;

    const GameObject* _enemy = nullptr;
    EnemyFeedback* _feedback = nullptr;
    std::size_t _slot = 0;
    double _shownAt = 0.0;
    bool _shown = false;
};

}  // namespace wg
