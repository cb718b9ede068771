#include "engine/physics/Narrowphase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wg {
namespace {

constexpr float kTiny = 1e-6f;

float OutsideSq(float x, float h) {
    const float d = x < -h ? x + h : (x > h ? x - h : 0.0f);
    return d * d;
}

// Parameter t in [-hs, hs] of the point p + u t nearest to the box [-h, h].
// The squared distance is convex and quadratic between the points where the
// segment crosses a slab boundary, so each piece is minimised exactly.
float NearestOnSegmentToBox(const glm::vec3& p, const glm::vec3& u, float hs, const glm::vec3& h) {
    if (hs <= 0.0f) return 0.0f;
    std::array<float, 8> cuts{};
    int n = 0;
    cuts[n++] = -hs;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(u[k]) < kTiny) continue;
        for (float bound : {-h[k], h[k]}) {
            const float t = (bound - p[k]) / u[k];
            if (t > -hs && t < hs) cuts[n++] = t;
        }
    }
    cuts[n++] = hs;
    std::sort(cuts.begin(), cuts.begin() + n);

    float bestT = 0.0f;
    float bestF = INFINITY;
    for (int i = 0; i + 1 < n; ++i) {
        const float lo = cuts[i];
        const float hi = cuts[i + 1];
        const float mid = 0.5f * (lo + hi);
        // On this piece every axis is below, inside or above its slab.
        float num = 0.0f;
        float den = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float x = p[k] + u[k] * mid;
            if (x < -h[k] || x > h[k]) {
                const float bound = x < -h[k] ? -h[k] : h[k];
                num -= u[k] * (p[k] - bound);
                den += u[k] * u[k];
            }
        }
        const float t = den > 0.0f ? std::clamp(num / den, lo, hi) : mid;
        const glm::vec3 q = p + u * t;
        const float f = OutsideSq(q.x, h.x) + OutsideSq(q.y, h.y) + OutsideSq(q.z, h.z);
        if (f < bestF) {
            bestF = f;
            bestT = t;
        }
    }
    return bestT;
}

}  // namespace

bool CollideRoundBox(const WorldShape& r, const WorldShape& box, float skin, ContactGeometry& out) {
    const glm::mat3& R = box.axes;
    const glm::vec3 d = r.center - box.center;
    const glm::vec3 p(glm::dot(d, R[0]), glm::dot(d, R[1]), glm::dot(d, R[2]));
    const glm::vec3 u(R[0].y, R[1].y, R[2].y);  // world up in box space
    const glm::vec3& h = box.halfExtents;

    float t;
    if (box.upright) {
        // The segment runs along the box's own vertical: take the part of it
        // nearest to the box's height band.
        const float sy = u.y > 0.0f ? 1.0f : -1.0f;
        const float lo = p.y - r.halfSegment;
        const float hi = p.y + r.halfSegment;
        float target;
        if (hi < -h.y) {
            target = hi;
        } else if (lo > h.y) {
            target = lo;
        } else {
            target = std::clamp(p.y, std::max(lo, -h.y), std::min(hi, h.y));
        }
        t = (target - p.y) * sy;
    } else {
        t = NearestOnSegmentToBox(p, u, r.halfSegment, h);
    }

    const glm::vec3 q = p + u * t;
    const glm::vec3 c = glm::clamp(q, -h, h);
    const glm::vec3 gap = c - q;
    const float dist2 = glm::dot(gap, gap);
    const float reach = r.radius + skin;
    if (dist2 > reach * reach) return false;

    if (dist2 > kTiny * kTiny) {
        const float dist = std::sqrt(dist2);
        out.normal = R * (gap / dist);
        out.depth = r.radius - dist;
        return true;
    }

    // The segment itself is inside the box: push out through the face that
    // needs the least travel.
    float best = INFINITY;
    glm::vec3 bestN(0.0f, 1.0f, 0.0f);
    for (int k = 0; k < 3; ++k) {
        const float ext = std::fabs(u[k]) * r.halfSegment + r.radius;
        const float towardPlus = (p[k] + ext) + h[k];   // shape leaves through the -k face
        const float towardMinus = h[k] - (p[k] - ext);  // shape leaves through the +k face
        if (towardPlus < best) {
            best = towardPlus;
            bestN = R[k];
        }
        if (towardMinus < best) {
            best = towardMinus;
            bestN = -R[k];
        }
    }
    out.normal = bestN;
    out.depth = best;
    return true;
}

bool CollideBoxBox(const WorldShape& a, const WorldShape& b, float skin, ContactGeometry& out) {
    const glm::vec3 d = b.center - a.center;
    float best = INFINITY;
    glm::vec3 bestN(1.0f, 0.0f, 0.0f);

    auto test = [&](glm::vec3 axis) {
        const float len2 = glm::dot(axis, axis);
        if (len2 < 1e-8f) return true;  // parallel edges: covered by the face axes
        axis /= std::sqrt(len2);
        float ra = 0.0f;
        float rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::fabs(glm::dot(a.axes[k], axis));
            rb += b.halfExtents[k] * std::fabs(glm::dot(b.axes[k], axis));
        }
        const float s = glm::dot(d, axis);
        const float overlap = ra + rb - std::fabs(s);
        if (overlap < -skin) return false;
        if (overlap < best) {
            best = overlap;
            bestN = s < 0.0f ? -axis : axis;
        }
        return true;
    };

    for (int k = 0; k < 3; ++k)
        if (!test(a.axes[k])) return false;
    for (int k = 0; k < 3; ++k)
        if (!test(b.axes[k])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]))) return false;

    out.normal = bestN;
    out.depth = best;
    return true;
}

}  // namespace wg
