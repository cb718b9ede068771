/*
 * Rasterises shapes into a square of premultiplied float pixels that starts fully transparent.
 * Each shape method reduces its figure to a bounding box and an inside test and passes both to
 * Fill, which counts samples and composites the colour, so later shapes cover earlier ones. ToRgba
 * converts the result to bytes and leaves the pixels as they are.
 */
#include "engine/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {
constexpr int kSamples = 4;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping t keeps the nearest point between the ends, which rounds a stroke's caps. The floor
    // on the divisor avoids 0/0 when a equals b: t is then 0, and the line paints as a dot.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}
}  // namespace

IconPainter::IconPainter(int size)
    : _size(size), _pixels(static_cast<std::size_t>(size * size), glm::vec4(0.0f)) {}

template <class Inside>
void IconPainter::Fill(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, Inside inside) {
    const float n = static_cast<float>(_size);
    // One spare pixel on each side absorbs rounding. Clamping to the image cuts shapes at its
    // edge, and a box wholly outside leaves an empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * n)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * n)) - 1);
    const int x1 = std::min(_size - 1, static_cast<int>(std::ceil(hi.x * n)) + 1);
    const int y1 = std::min(_size - 1, static_cast<int>(std::ceil(hi.y * n)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel.
                    const glm::vec2 p(
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / n,
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / n);
                    if (inside(p)) ++hits;
                }
            if (!hits) continue;
            const float coverage = static_cast<float>(hits) / (kSamples * kSamples) * color.w;
            glm::vec4& dst = _pixels[static_cast<std::size_t>(y * _size + x)];
            // Source-over on premultiplied values: 8 hits of 16 at alpha 0.5 give coverage 0.25,
            // so 0.75 of the old pixel remains.
            dst = glm::vec4(glm::vec3(color) * coverage, coverage) + dst * (1.0f - coverage);
        }
    }
}

void IconPainter::Circle(glm::vec2 c, float r, glm::vec4 color) {
    Fill(c - r, c + r, color, [&](glm::vec2 p) { return glm::dot(p - c, p - c) <= r * r; });
}

void IconPainter::Ring(glm::vec2 c, float r, float width, glm::vec4 color) {
    const float inner = r - width;
    Fill(c - r, c + r, color, [&](glm::vec2 p) {
        const float d = glm::dot(p - c, p - c);
        return d <= r * r && d >= inner * inner;
    });
}

void IconPainter::Arc(glm::vec2 c, float r, float width, float from, float to, glm::vec4 color) {
    const float inner = r - width;
    Fill(c - r, c + r, color, [&](glm::vec2 p) {
        const float d = glm::dot(p - c, p - c);
        if (d > r * r || d < inner * inner) return false;
        // atan2 yields -pi to pi, so from and to must lie in that range in rising order. An arc
        // across the seam at the left takes two calls.
        const float a = std::atan2(p.y - c.y, p.x - c.x);
        return a >= from && a <= to;
    });
}

void IconPainter::RoundedBox(glm::vec2 lo, glm::vec2 hi, float radius, glm::vec4 color) {
    const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    Fill(lo, hi, color, [&](glm::vec2 p) {
        // Signed distance to the box, folded into one quadrant. With half 0.4 and radius 0.1, the
        // offset (0.4, 0) gives 0, on the edge, while the square corner (0.4, 0.4) gives about
        // 0.04 and is cut off.
        const glm::vec2 q = glm::abs(p - c) - half + radius;
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius <=
               0.0f;
    });
}

void IconPainter::Polygon(const std::vector<glm::vec2>& pts, glm::vec4 color) {
    if (pts.size() < 3) return;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Fill(lo, hi, color, [&](glm::vec2 p) {
        bool in = false;
        // Even-odd crossing test; j starts at the last point to close the outline. Comparing the
        // two y tests skips horizontal edges, so the division below never has a zero divisor.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        }
        return in;
    });
}

void IconPainter::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
    const float h = width * 0.5f;
    Fill(glm::min(a, b) - h, glm::max(a, b) + h, color,
         [&](glm::vec2 p) { return SegmentDistance(p, a, b) <= h; });
}

std::vector<std::uint8_t> IconPainter::ToRgba() const {
    std::vector<std::uint8_t> out(_pixels.size() * 4);
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const glm::vec4 p = _pixels[i];
        // Divides alpha back out. A pixel with almost no alpha has no colour to recover and
        // becomes white.
        const glm::vec3 rgb = p.w > 1e-6f ? glm::vec3(p) / p.w : glm::vec3(1.0f);
        out[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb.x, 0.0f, 1.0f) * 255.0f));
        out[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb.y, 0.0f, 1.0f) * 255.0f));
        out[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb.z, 0.0f, 1.0f) * 255.0f));
        out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(p.w, 0.0f, 1.0f) * 255.0f));
    }
    return out;
}

}  // namespace wg
