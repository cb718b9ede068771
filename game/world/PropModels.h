#pragma once

#include <span>

#include "engine/render/MeshData.h"

namespace wg {

// One kind of prop of the field: its primitive parts merged into one mesh, each vertex
// painted with its part's colour (white parts take the prop's own tint), so every prop
// of a kind draws in one instanced call.
struct PropKind {
    const char* name = "";
    Mesh mesh;
    // Drawn with a soft shadow this wide under it (0: none), and this tall (for culling
    // and for seeing the hero through it).
    float shadowDiameter = 0.0f;
    float height = 1.0f;
    // How common the kind is among its chapter's props (a weight against the others').
    int share = 1;
    // The tints a prop of this kind picks from, for the white parts.
    std::span<const glm::vec4> tints;
    // Scale a prop picks between.
    float minScale = 1.0f;
    float maxScale = 1.0f;
    // Laid in groves where the field's density noise is high, or anywhere.
    bool grove = false;
    // How much of its tint it gives off as light (crystals glow in the snow).
    float glow = 0.0f;
};

// The props of each chapter, built once from primitive shapes and shared.
namespace PropModels {

// The kinds of chapter `charter` (0 the forest, 1 the ice).
std::span<const PropKind> KindsOf(int charter);

}  // namespace PropModels

}  // namespace wg
