#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>


namespace wg {

void ContactSolver::Forget(const std::vector<uint8_t>& colliderMarks) {
    std::erase_if(last_, [&](const Remembered& r) {
        return colliderMarks[static_cast<uint32_t>(r.key >> 32)] || colliderMarks[static_cast<uint32_t>(r.key)];
    });
}

void ContactSolver::Solve(std::vector<SolverBody>& bodies, std::vector<SolverContact>& contacts,
                          const Settings& settings) {
    if (contacts.empty()) {
        last_.clear();
        return;
    }
    start_.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) start_[i] = bodies[i].position;

    const glm::vec3 zero(0.0f);
    auto moved = [&](uint32_t body) { return body == kNoBody ? zero : bodies[body].position - start_[body]; };
    auto weight = [&](uint32_t body) { return body == kNoBody ? 0.0f : bodies[body].inverseMass; };
    auto apply = [&](const SolverContact& c, float amount) {
        const glm::vec3 push = c.normal * amount;
        if (c.a != kNoBody) bodies[c.a].position -= push * bodies[c.a].inverseMass;
        if (c.b != kNoBody) bodies[c.b].position += push * bodies[c.b].inverseMass;
    };

    // Warm start: both lists ascend by key, so one merge finds last step's push.
    size_t r = 0;
    for (SolverContact& c : contacts) {
        while (r < last_.size() && last_[r].key < c.key) ++r;
        c.push = 0.0f;
        if (r < last_.size() && last_[r].key == c.key && weight(c.a) + weight(c.b) > 0.0f) {
            c.push = last_[r].push * settings.warmStart;
            apply(c, c.push);
        }
    }

    for (int iteration = 0; iteration < settings.iterations; ++iteration) {
        for (SolverContact& c : contacts) {
            const float w = weight(c.a) + weight(c.b);
            if (w <= 0.0f) continue;
            // The normal stays as found: turning it as bodies slide past each
            // other lets a hard-pressed crowd fold into itself.
            const float depth = c.depth - glm::dot(moved(c.b) - moved(c.a), c.normal);
            // A deep overlap is taken out over a few passes, not thrown apart at
            // once: a big throw drives bodies through their other neighbours.
            const float next = std::max(0.0f, c.push + std::min(depth, settings.maxPushPerPass) / w);
            apply(c, next - c.push);
            c.push = next;
        }
    }

    last_.clear();
    for (const SolverContact& c : contacts)
        if (c.push > 0.0f) last_.push_back({c.key, c.push});

    const float mu = settings.friction;
    for (const SolverContact& c : contacts) {
        const float wa = weight(c.a);
        const float wb = weight(c.b);
        const float w = wa + wb;
        if (w <= 0.0f) continue;
        glm::vec3 va = c.a == kNoBody ? zero : bodies[c.a].velocity;
        glm::vec3 vb = c.b == kNoBody ? zero : bodies[c.b].velocity;
        const float vn = glm::dot(vb - va, c.normal);
        if (vn >= 0.0f) continue;  // already parting
        const float jn = -vn / w;
        va -= c.normal * (jn * wa);
        vb += c.normal * (jn * wb);
        // Friction: at most mu times the normal impulse, never reversing the slide.
        const glm::vec3 rel = vb - va;
        const glm::vec3 slide = rel - c.normal * glm::dot(rel, c.normal);
        const float speed = glm::length(slide);
        if (speed > 1e-6f && mu > 0.0f) {
            const float jt = std::min(speed / w, mu * jn);
            const glm::vec3 t = slide / speed;
            va += t * (jt * wa);
            vb -= t * (jt * wb);
        }
        if (c.a != kNoBody) bodies[c.a].velocity = va;
        if (c.b != kNoBody) bodies[c.b].velocity = vb;
    }
}

}  // namespace wg
