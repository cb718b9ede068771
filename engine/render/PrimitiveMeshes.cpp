/*
 * Generates the vertices, normals, texture coordinates and indices of the basic shapes, and keeps
 * one shared copy of each. Spheres and capsules are lists of rows handed to AddRevolution,
 * cylinders and cones build their own sides and close them with AddDisc, and the flat shapes are
 * written out directly. Triangles wind counter-clockwise seen from the side their normals point
 * to, which any new shape has to match. Shared builds its meshes through Make, with the default
 * sizes from the header.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <mutex>

#include <glm/gtc/constants.hpp>

namespace wg::PrimitiveMeshes {

namespace {

constexpr float kPi = glm::pi<float>();

// Rows of (polar angle, vertical offset) stitched into a closed surface of revolution.
struct Row {
    // Angle from the +y pole in radians: 0 at the top, pi at the bottom.
    float phi;
    float yOffset;
};

// Rows must run from top to bottom, or the triangles face inwards. At least two rows and one
// segment are needed, because the texture coordinates divide by rowCount - 1 and by segments. The
// default sphere, with 24 segments and 16 rings, gets 17 rows of 25 vertices, 425 in all, and 16 *
// 48 - 48 = 720 triangles once the poles are left out.
void AddRevolution(MeshData& mesh, const std::vector<Row>& rows, float radius, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const int rowCount = static_cast<int>(rows.size());
    for (int i = 0; i < rowCount; ++i) {
        const float phi = rows[i].phi;
        // The last column repeats the position of the first, so that the texture can end at u = 1
        // there instead of running back to 0 across the final segment.
        for (int j = 0; j <= segments; ++j) {
            const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            // The offset moves the point but not its normal, so a row can be shifted along y and
            // keep its spherical shading.
            const glm::vec3 p = n * radius + glm::vec3(0.0f, rows[i].yOffset, 0.0f);
            mesh.AddVertex(p, n,
                           glm::vec2(static_cast<float>(j) / static_cast<float>(segments),
                                     static_cast<float>(i) / static_cast<float>(rowCount - 1)));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rowCount; ++i) {
        for (int j = 0; j < segments; ++j) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
            // The vertex straight below a, one row further down.
            const std::uint32_t b = a + stride;
            // Skip the degenerate triangles at the poles.
            if (i != 0 || rows[i].phi > 0.0f) mesh.AddTriangle(a, a + 1, b);
            if (i + 1 != rowCount - 1 || rows[i + 1].phi < kPi) mesh.AddTriangle(a + 1, b + 1, b);
        }
    }
}

// The disc brings its own vertices even where a side wall already has a rim at the same place: the
// normals differ, and sharing them would blur the hard edge.
void AddDisc(MeshData& mesh, float radius, float y, bool facingUp, int segments) {
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    const std::uint32_t centre = mesh.AddVertex(glm::vec3(0.0f, y, 0.0f), normal, glm::vec2(0.5f));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        const float theta = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(theta), s = std::sin(theta);
        mesh.AddVertex(glm::vec3(c * radius, y, s * radius), normal,
                       glm::vec2(0.5f + 0.5f * c, 0.5f + 0.5f * s));
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(j);
        // Increasing theta turns from +x towards +z, which is clockwise seen from above, so the
        // upward disc takes its rim vertices in reverse.
        if (facingUp)
            mesh.AddTriangle(centre, a + 1, a);
        else
            mesh.AddTriangle(centre, a, a + 1);
    }
}

}  // namespace

MeshData MakeBox(const glm::vec3& size) {
    MeshData mesh("box");
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, u, v;
    };
    // u × v = normal, so the corners below wind counter-clockwise seen from outside.
    const std::array<Face, 6> faces{{
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    }};
    for (const Face& f : faces) {
        // Multiplying by h keeps only the axis each vector points along. For size (2, 1, 1) the +x
        // face has its centre at (1, 0, 0) and its first corner at (1, -0.5, 0.5).
        const glm::vec3 c = f.normal * h;
        const glm::vec3 u = f.u * h;
        const glm::vec3 v = f.v * h;
        // Four fresh vertices per face, 24 in all, because a corner shared by three faces could
        // hold only one of their normals.
        const std::uint32_t a = mesh.AddVertex(c - u - v, f.normal, {0, 0});
        const std::uint32_t b = mesh.AddVertex(c + u - v, f.normal, {1, 0});
        const std::uint32_t d = mesh.AddVertex(c + u + v, f.normal, {1, 1});
        const std::uint32_t e = mesh.AddVertex(c - u + v, f.normal, {0, 1});
        mesh.AddTriangle(a, b, d);
        mesh.AddTriangle(a, d, e);
    }
    return mesh;
}

MeshData MakeSphere(float radius, int segments, int rings) {
    MeshData mesh("sphere");
    std::vector<Row> rows;
    for (int i = 0; i <= rings; ++i)
        rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), 0.0f});
    AddRevolution(mesh, rows, radius, segments);
    return mesh;
}

MeshData MakeCapsule(float radius, float height, int segments, int ringsPerCap) {
    MeshData mesh("capsule");
    // Half the length of the straight wall. Radius 0.5 and height 2 give 0.5, so the tip lies at
    // 0.5 + 0.5 = 1. A height below twice the radius clamps to 0 and yields a sphere of the full
    // radius, taller than asked.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<Row> rows;
    for (int i = 0; i <= ringsPerCap; ++i)
        rows.push_back({0.5f * kPi * static_cast<float>(i) / static_cast<float>(ringsPerCap), half});
    // The equator row comes a second time, now at -half; the band between the two equator rows is
    // the straight wall, and their normals are horizontal.
    for (int i = 0; i <= ringsPerCap; ++i)
        rows.push_back(
            {0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(ringsPerCap), -half});
    AddRevolution(mesh, rows, radius, segments);
    return mesh;
}

MeshData MakeCylinder(float radius, float height, int segments) {
    MeshData mesh("cylinder");
    const float h = height * 0.5f;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(segments);
        const float theta = 2.0f * kPi * t;
        const glm::vec3 n(std::cos(theta), 0.0f, std::sin(theta));
        // Top and bottom alternate, so column j holds vertices 2j and 2j + 1 and the next column
        // starts two further on.
        mesh.AddVertex(n * radius + glm::vec3(0, h, 0), n, {t, 1});
        mesh.AddVertex(n * radius - glm::vec3(0, h, 0), n, {t, 0});
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t top = first + static_cast<std::uint32_t>(2 * j);
        const std::uint32_t bottom = top + 1;
        mesh.AddTriangle(top, top + 2, bottom);
        mesh.AddTriangle(top + 2, bottom + 2, bottom);
    }
    AddDisc(mesh, radius, h, true, segments);
    AddDisc(mesh, radius, -h, false, segments);
    return mesh;
}

MeshData MakeCone(float radius, float height, int segments) {
    MeshData mesh("cone");
    const float h = height * 0.5f;
    // The side's normal leans upwards by radius / height for each unit outwards, so height must
    // not be zero. Radius 0.5 and height 1 give 0.5.
    const float slope = radius / height;
    for (int j = 0; j < segments; ++j) {
        // Each side facet gets its own tip vertex so the tip normal follows the facet.
        const float t0 = static_cast<float>(j) / static_cast<float>(segments);
        const float t1 = static_cast<float>(j + 1) / static_cast<float>(segments);
        // The tip normal points along the middle of the facet, 7.5 degrees round for the first of
        // 24, while the rim normals match those of the neighbouring facets, so the side shades
        // round.
        const float tm = 0.5f * (t0 + t1);
        auto normalAt = [&](float t) {
            const float theta = 2.0f * kPi * t;
            return glm::normalize(glm::vec3(std::cos(theta), slope, std::sin(theta)));
        };
        auto rim = [&](float t) {
            const float theta = 2.0f * kPi * t;
            return glm::vec3(std::cos(theta) * radius, -h, std::sin(theta) * radius);
        };
        const std::uint32_t tip = mesh.AddVertex({0, h, 0}, normalAt(tm), {tm, 1});
        const std::uint32_t a = mesh.AddVertex(rim(t0), normalAt(t0), {t0, 0});
        const std::uint32_t b = mesh.AddVertex(rim(t1), normalAt(t1), {t1, 0});
        mesh.AddTriangle(tip, b, a);
    }
    AddDisc(mesh, radius, -h, false, segments);
    return mesh;
}

MeshData MakePlane(float width, float depth, int subdivisions) {
    MeshData mesh("plane");
    // Zero or negative subdivisions still give one cell, which also keeps the divisions by n
    // valid.
    const int n = std::max(1, subdivisions);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(n);
            const float v = static_cast<float>(i) / static_cast<float>(n);
            // Rows start at +depth / 2 and move towards -z as v grows; the winding below relies on
            // this to face up.
            mesh.AddVertex({(u - 0.5f) * width, 0.0f, (0.5f - v) * depth}, {0, 1, 0}, {u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(n + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const std::uint32_t a = static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(j);
            // With two subdivisions the stride is 3, and the first cell becomes triangles 0, 1, 4
            // and 0, 4, 3.
            mesh.AddTriangle(a, a + 1, a + stride + 1);
            mesh.AddTriangle(a, a + stride + 1, a + stride);
        }
    }
    return mesh;
}

MeshData MakeQuad(float width, float height) {
    MeshData mesh("quad");
    const float w = width * 0.5f, h = height * 0.5f;
    const glm::vec3 n(0, 0, 1);
    mesh.AddVertex({-w, -h, 0}, n, {0, 0});
    mesh.AddVertex({w, -h, 0}, n, {1, 0});
    mesh.AddVertex({w, h, 0}, n, {1, 1});
    mesh.AddVertex({-w, h, 0}, n, {0, 1});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    return mesh;
}

MeshData Make(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return MakeBox();
        case PrimitiveShape::Sphere:
            return MakeSphere();
        case PrimitiveShape::Capsule:
            return MakeCapsule();
        case PrimitiveShape::Cylinder:
            return MakeCylinder();
        case PrimitiveShape::Cone:
            return MakeCone();
        case PrimitiveShape::Plane:
            return MakePlane();
        case PrimitiveShape::Quad:
            return MakeQuad();
    }
    // Reached only by a value outside the enum, which gets a box.
    return MakeBox();
}

// The shape's enum value is its slot in the array. A new shape needs a case in Make and a larger
// count in both the array and the loop, or it would index past the end.
const Mesh& Shared(PrimitiveShape shape) {
    static std::array<Mesh, 7> meshes;
    static std::once_flag once;
    // The first caller builds the whole set while concurrent callers wait, so no thread sees a
    // half-filled array.
    std::call_once(once, [] {
        for (int i = 0; i < 7; ++i)
            meshes[static_cast<std::size_t>(i)] =
                std::make_shared<MeshData>(Make(static_cast<PrimitiveShape>(i)));
    });
    return meshes[static_cast<std::size_t>(shape)];
}

}  // namespace wg::PrimitiveMeshes
