#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

// A small anti-aliased vector painter for the built-in icons: shapes in unit
// coordinates (0..1, y down), composited over one another, 4x4 samples a pixel.
class IconPainter {
public:
    explicit IconPainter(int size);

    void Circle(glm::vec2 centre, float radius, glm::vec4 color);
    void Ring(glm::vec2 centre, float radius, float width, glm::vec4 color);
    // Part of a ring between two angles (radians, 0 = right, clockwise on screen).
    void Arc(glm::vec2 centre, float radius, float width, float from, float to, glm::vec4 color);
    void RoundedBox(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    void Polygon(const std::vector<glm::vec2>& points, glm::vec4 color);
    // A stroke with round caps.
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);

    // Straight (not premultiplied) RGBA8, top row first.
    std::vector<std::uint8_t> ToRgba() const;
    int size() const { return _size; }

private:
    template <class Inside>
    void Fill(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, Inside inside);

    int _size;
    std::vector<glm::vec4> _pixels;  // premultiplied
};

}  // namespace wg
