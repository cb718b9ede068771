/*
 * Finds where a ray first meets a world-space shape. A sphere is treated as a capsule whose
 * segment has no length, and a box is tested in the frame of its own axes. The direction must be
 * unit length, since the sphere formula leaves out the division by its squared length. A ray that
 * starts inside reports distance 0 and a normal pointing back along the ray; after a miss the
 * distance may have been overwritten and means nothing.
 */
#include "engine/physics/RayTest.h"

#include <algorithm>
#include <cmath>

namespace wg {
namespace {

// Smallest t >= 0 with |o + t d - c| = r, for a ray starting outside.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float k = glm::dot(m, m) - r * r;
    // Outside and heading away. From z = -5 towards +z at a unit sphere at the origin, b = -5 and
    // k = 24, so disc = 1 and t = 5 - 1 = 4.
    if (k > 0.0f && b > 0.0f) return false;
    const float disc = b * b - k;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayRound(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, float maxDistance, float& best,
              glm::vec3& normal) {
    const float lo = s.center.y - s.halfSegment;
    const float hi = s.center.y + s.halfSegment;
    auto nearestOnAxis = [&](const glm::vec3& p) {
        return glm::vec3(s.center.x, std::clamp(p.y, lo, hi), s.center.z);
    };
    const glm::vec3 fromAxis = o - nearestOnAxis(o);
    if (glm::dot(fromAxis, fromAxis) <= s.radius * s.radius) {
        best = 0.0f;
        normal = -d;
        return true;
    }
    bool found = false;
    best = maxDistance;
    // The side: a vertical cylinder, hit within the segment's height.
    const float dx = d.x, dz = d.z;
    const float mx = o.x - s.center.x, mz = o.z - s.center.z;
    const float a = dx * dx + dz * dz;
    // A vertical ray can enter only through a cap, and a sphere has no side. The check also keeps
    // the division below from using a near-zero a.
    if (a > 1e-12f && s.halfSegment > 0.0f) {
        const float b = mx * dx + mz * dz;
        const float k = mx * mx + mz * mz - s.radius * s.radius;
        const float disc = b * b - a * k;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = o.y + d.y * t;
            if (t >= 0.0f && t <= best && y >= lo && y <= hi) {
                best = t;
                found = true;
            }
        }
    }
    // The caps (or the whole shape, for a sphere).
    for (float y : {lo, hi}) {
        float t;
        if (RaySphere(o, d, glm::vec3(s.center.x, y, s.center.z), s.radius, t) && t <= best) {
            best = t;
            found = true;
        }
        // For a sphere both ends coincide, so one test is enough.
        if (s.halfSegment <= 0.0f) break;
    }
    if (!found) return false;
    const glm::vec3 p = o + d * best;
    const glm::vec3 n = p - nearestOnAxis(p);
    const float len = glm::length(n);
    normal = len > 1e-6f ? n / len : -d;
    return true;
}

bool RayBox(const WorldShape& s, const glm::vec3& o, const glm::vec3& d, float maxDistance, float& best,
            glm::vec3& normal) {
    const glm::vec3 rel = o - s.center;
    const glm::vec3 lo(glm::dot(rel, s.axes[0]), glm::dot(rel, s.axes[1]), glm::dot(rel, s.axes[2]));
    const glm::vec3 ld(glm::dot(d, s.axes[0]), glm::dot(d, s.axes[1]), glm::dot(d, s.axes[2]));
    const glm::vec3& h = s.halfExtents;
    if (std::fabs(lo.x) <= h.x && std::fabs(lo.y) <= h.y && std::fabs(lo.z) <= h.z) {
        best = 0.0f;
        normal = -d;
        return true;
    }
    float tEnter = 0.0f;
    float tExit = maxDistance;
    int axis = -1;
    float sign = 1.0f;
    for (int k = 0; k < 3; ++k) {
        // Parallel to this pair of faces: the ray is between them all along or misses.
        if (std::fabs(ld[k]) < 1e-12f) {
            if (lo[k] < -h[k] || lo[k] > h[k]) return false;
            continue;
        }
        // With h = 1, a start at 5 and direction -1 give t0 = 6 and t1 = 4; the swap makes 4 the
        // entry, through the positive face.
        float t0 = (-h[k] - lo[k]) / ld[k];
        float t1 = (h[k] - lo[k]) / ld[k];
        float faceSign = -1.0f;  // entering through the -k face
        if (t0 > t1) {
            std::swap(t0, t1);
            faceSign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            axis = k;
            sign = faceSign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    if (axis < 0) return false;
    best = tEnter;
    normal = s.axes[axis] * sign;
    return true;
}

}  // namespace

bool RayTest(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             float& distance, glm::vec3& normal) {
    if (shape.round()) return RayRound(shape, origin, direction, maxDistance, distance, normal);
    return RayBox(shape, origin, direction, maxDistance, distance, normal);
}

}  // namespace wg
