#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

namespace wg {

void ContactSolver::Forget(const std::vector<uint8_t>& colliderMarks) {
    std::erase_if(_last, [&](const Remembered& r) {
        return colliderMarks[static_cast<uint32_t>(r.key >> 32)] ||
               colliderMarks[static_cast<uint32_t>(r.key)];
    });
}

void ContactSolver::SortByKey(const std::vector<SolverContact>& contacts) {
    _byKey.resize(contacts.size());
    // Collider ids are small: a key of both packed beside the index sorts in
    // two or three passes.
    uint64_t highest = 0;
    for (const SolverContact& c : contacts) highest = std::max({highest, c.key >> 32, c.key & 0xffffffffu});
    const int bits = BitsFor(highest);
    if (2 * bits <= 40 && contacts.size() <= kPackedIndexMask) {
        _packed.resize(contacts.size());
        for (size_t i = 0; i < contacts.size(); ++i) {
            const uint64_t key = ((contacts[i].key >> 32) << bits) | (contacts[i].key & 0xffffffffu);
            _packed[i] = (key << kPackedIndexBits) | i;
        }
        RadixSortPacked(_packed, _packedScratch, 2 * bits);
        for (size_t i = 0; i < _packed.size(); ++i)
            _byKey[i] = static_cast<uint32_t>(_packed[i] & kPackedIndexMask);
        return;
    }
    _keys.resize(contacts.size());
    for (size_t i = 0; i < contacts.size(); ++i) _keys[i] = {contacts[i].key, static_cast<uint32_t>(i)};
    RadixSort(_keys, _scratch);
    for (size_t i = 0; i < _keys.size(); ++i) _byKey[i] = _keys[i].index;
}

void ContactSolver::Solve(std::vector<SolverBody>& bodies, std::vector<SolverContact>& contacts,
                          const Settings& settings) {
    if (contacts.empty()) {
        _last.clear();
        return;
    }
    // Positions are relaxed as displacements from where the step found the
    // bodies; slot `fixed` stands for every side that cannot move, so the
    // passes need no branches.
    const uint32_t fixed = static_cast<uint32_t>(bodies.size());
    _delta.assign(bodies.size() + 1, glm::vec3(0.0f));
    _rows.resize(contacts.size());
    _moving.clear();
    for (size_t i = 0; i < contacts.size(); ++i) {
        SolverContact& c = contacts[i];
        Row& row = _rows[i];
        row.a = c.a == kNoBody ? fixed : c.a;
        row.b = c.b == kNoBody ? fixed : c.b;
        row.wa = c.a == kNoBody ? 0.0f : bodies[c.a].inverseMass;
        row.wb = c.b == kNoBody ? 0.0f : bodies[c.b].inverseMass;
        const float w = row.wa + row.wb;
        row.inverseWeight = w > 0.0f ? 1.0f / w : 0.0f;
        row.normal = c.normal;
        row.depth = c.depth;
        row.push = 0.0f;
        // Only contacts with a side in motion have velocity to take out (most of
        // a standing crowd has none).
        const bool movingA = c.a != kNoBody && bodies[c.a].velocity != glm::vec3(0.0f);
        const bool movingB = c.b != kNoBody && bodies[c.b].velocity != glm::vec3(0.0f);
        if (movingA || movingB) _moving.push_back(static_cast<uint32_t>(i));
    }
    // Warm start: this step's contacts by key against last step's, in one merge.
    SortByKey(contacts);
    size_t r = 0;
    for (uint32_t i : _byKey) {
        const uint64_t key = contacts[i].key;
        while (r < _last.size() && _last[r].key < key) ++r;
        if (r == _last.size()) break;
        Row& row = _rows[i];
        if (_last[r].key != key || row.wa + row.wb <= 0.0f) continue;
        row.push = _last[r].push * settings.warmStart;
        _delta[row.a] -= row.normal * (row.push * row.wa);
        _delta[row.b] += row.normal * (row.push * row.wb);
    }
    _delta[fixed] = glm::vec3(0.0f);

    const float maxPush = settings.maxPushPerPass;
    auto relax = [&](Row& row) {
        // The normal stays as found: turning it as bodies slide past each
        // other lets a hard-pressed crowd fold into itself.
        const float depth = row.depth - glm::dot(_delta[row.b] - _delta[row.a], row.normal);
        // A deep overlap is taken out over a few passes, not thrown apart at
        // once: a big throw drives bodies through their other neighbours.
        const float next = std::max(0.0f, row.push + std::min(depth, maxPush) * row.inverseWeight);
        const float change = next - row.push;
        row.push = next;
        _delta[row.a] -= row.normal * (change * row.wa);
        _delta[row.b] += row.normal * (change * row.wb);
    };
    // Two far-apart stretches of the crowd at once: their contacts share no
    // bodies, so the processor works on both without one waiting for the
    // other.
    constexpr size_t kStreams = 2;
    const size_t count = _rows.size();
    const size_t stride = (count + kStreams - 1) / kStreams;
    for (int iteration = 0; iteration < settings.iterations; ++iteration) {
        if (iteration % 2 == 0) {
            for (size_t i = 0; i < stride; ++i)
                for (size_t s = 0; s < kStreams; ++s)
                    if (i + s * stride < count) relax(_rows[i + s * stride]);
        } else {
            for (size_t i = stride; i-- > 0;)
                for (size_t s = kStreams; s-- > 0;)
                    if (i + s * stride < count) relax(_rows[i + s * stride]);
        }
        _delta[fixed] = glm::vec3(0.0f);  // stays put even if a degenerate normal wrote to it
    }
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i].position += _delta[i];

    _last.clear();
    for (uint32_t i : _byKey) {
        contacts[i].push = _rows[i].push;
        if (_rows[i].push > 0.0f) _last.push_back({contacts[i].key, _rows[i].push});
    }

    const glm::vec3 zero(0.0f);
    auto weight = [&](uint32_t body) { return body == kNoBody ? 0.0f : bodies[body].inverseMass; };
    const float mu = settings.friction;
    for (uint32_t i : _moving) {
        const SolverContact& c = contacts[i];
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
