/*
 * Builds the ground as one parent object that holds the collider, with the grass and the line
 * boxes as its children, and shifts that parent after the hero. The shift is a multiple of kCell,
 * which is also the spacing of the lines, so the grid looks fixed in the world. Build attaches the
 * component last, when the whole object tree stands.
 */
#include "game/field/FieldGround.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

namespace {
constexpr float kDepth = 2.0f;
}  // namespace

// Floor rounds downwards on both sides of zero: 5 gives 4 and -1 gives -4, where a cast to int
// would give 0.
float FieldGround::Snap(float coordinate) { return std::floor(coordinate / kCell) * kCell; }

FieldGround* FieldGround::Build(Runtime& runtime) {
    GameObject* ground = runtime.CreateObject("Ground");
    ground->tag = "LevelCollider";
    auto* box = ground->AddComponent<BoxCollider>(glm::vec3(kSize, kDepth, kSize));
    // Lowers the box by half its depth, which brings its top face to y = 0.
    box->SetCenter({0.0f, -kDepth * 0.5f, 0.0f});

    Material grass;
    grass.color = Rgb(0x5E9E4A);
    GameObject* plane = runtime.CreateObject("Grass", ground);
    plane->transform().SetLocalScale({kSize, 1.0f, kSize});
    plane->AddComponent<MeshRenderer>(PrimitiveShape::Plane, grass);

    Material line;
    line.color = Rgb(0x4F8A3E);
    // 31 / 2 is 15 in whole numbers, so the lines run from -60 to 60 and each is 120 long.
    const float half = static_cast<float>(kLinesEachWay / 2) * kCell;
    const float length = 2.0f * half;
    for (int i = 0; i < kLinesEachWay; ++i) {
        const float at = -half + static_cast<float>(i) * kCell;
        GameObject* alongX = runtime.CreateObject("LineX " + std::to_string(i), ground);
        alongX->transform().SetLocalPosition({0.0f, 0.01f, at});
        alongX->transform().SetLocalScale({length, 0.01f, 0.08f});
        alongX->AddComponent<MeshRenderer>(PrimitiveShape::Box, line);
        GameObject* alongZ = runtime.CreateObject("LineZ " + std::to_string(i), ground);
        alongZ->transform().SetLocalPosition({at, 0.01f, 0.0f});
        alongZ->transform().SetLocalScale({0.08f, 0.01f, length});
        alongZ->AddComponent<MeshRenderer>(PrimitiveShape::Box, line);
    }
    return ground->AddComponent<FieldGround>();
}

void FieldGround::Follow() {
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!hero) return;
    const glm::vec3 at = hero->transform().position();
    const glm::vec3 snapped{Snap(at.x), 0.0f, Snap(at.z)};
    // While the hero stays within one cell the ground is not moved at all.
    if (snapped != transform().position()) transform().SetPosition(snapped);
}

}  // namespace wg
