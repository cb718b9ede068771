#include "game/enemies/EnemyModels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyModel.h"

namespace wg::EnemyModels {

namespace {

using S = PrimitiveShape;

// Details keep their own colours; the body is tinted by the type.
const glm::vec4 kBody = Rgb(0xFFFFFF);
const glm::vec4 kEye = Rgb(0x101010);
const glm::vec4 kEyeGlow = Rgb(0xFF3B1F);
const glm::vec4 kBone = Rgb(0xF2EAD3);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kIce = Rgb(0xBFE9FF);
const glm::vec4 kGold = Rgb(0xE8B923);
const glm::vec4 kLeaf = Rgb(0x3F8F2F);

void Eyes(GameObject& m, float y, float z, float spread, float size, const glm::vec4& color = kEye) {
    AddPart(m, "EyeL", S::Sphere, {-spread, y, z}, glm::vec3(size), color);
    AddPart(m, "EyeR", S::Sphere, {spread, y, z}, glm::vec3(size), color);
}

// Forest ------------------------------------------------------------------

void Slime(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, kBody);
    Eyes(m, 0.6f, 0.5f, 0.22f, 0.18f);
}

void Goblin(GameObject& m) {
    AddPart(m, "Body", S::Capsule, {0, 0.7f, 0}, {0.7f, 1.4f, 0.7f}, kBody);
    AddPart(m, "Hat", S::Cone, {0, 1.65f, 0}, {0.6f, 0.6f, 0.6f}, Rgb(0x7A3B1C));
    AddPart(m, "EarL", S::Box, {-0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    AddPart(m, "EarR", S::Box, {0.45f, 1.2f, 0}, {0.4f, 0.1f, 0.15f}, kBody);
    Eyes(m, 1.15f, 0.3f, 0.14f, 0.12f, kEyeGlow);
}

void Wolf(GameObject& m, bool frost) {
    AddPart(m, "Body", S::Box, {0, 0.6f, 0}, {0.6f, 0.55f, 1.3f}, kBody);
    AddPart(m, "Head", S::Box, {0, 0.85f, 0.8f}, {0.45f, 0.4f, 0.5f}, kBody);
    AddPart(m, "EarL", S::Cone, {-0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    AddPart(m, "EarR", S::Cone, {0.15f, 1.15f, 0.75f}, {0.15f, 0.25f, 0.15f}, kDark);
    AddPart(m, "Tail", S::Cylinder, {0, 0.75f, -0.85f}, {0.12f, 0.6f, 0.12f}, kDark, {-60, 0, 0});
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.2f, 0.2f}) AddPart(m, "Leg", S::Cylinder, {x, 0.2f, z}, {0.14f, 0.4f, 0.14f}, kDark);
    Eyes(m, 0.92f, 1.05f, 0.12f, 0.09f, frost ? kIce : kEyeGlow);
    if (frost)
        for (float z : {-0.4f, 0.0f, 0.4f})
            AddPart(m, "Spike", S::Cone, {0, 1.0f, z}, {0.18f, 0.35f, 0.18f}, kIce);
}

void Orc(GameObject& m) {
    AddPart(m, "Body", S::Box, {0, 0.9f, 0}, {1.1f, 1.1f, 0.7f}, kBody);
    AddPart(m, "Head", S::Sphere, {0, 1.75f, 0.05f}, glm::vec3(0.6f), kBody);
    AddPart(m, "TuskL", S::Cone, {-0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    AddPart(m, "TuskR", S::Cone, {0.13f, 1.62f, 0.3f}, {0.08f, 0.2f, 0.08f}, kBone);
    AddPart(m, "Belt", S::Box, {0, 0.45f, 0}, {1.15f, 0.15f, 0.75f}, kDark);
    Eyes(m, 1.82f, 0.27f, 0.12f, 0.08f, kEyeGlow);
}

void Troll(GameObject& m) {
    AddPart(m, "Body", S::Capsule, {0, 1.2f, 0}, {1.0f, 2.4f, 0.9f}, kBody);
    AddPart(m, "ArmL", S::Cylinder, {-0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, 10});
    AddPart(m, "ArmR", S::Cylinder, {0.65f, 0.95f, 0.1f}, {0.25f, 1.5f, 0.25f}, kBody, {0, 0, -10});
    AddPart(m, "Club", S::Cylinder, {0.8f, 0.3f, 0.35f}, {0.3f, 0.9f, 0.3f}, Rgb(0x5A3A1E), {60, 0, 0});
    Eyes(m, 2.05f, 0.38f, 0.15f, 0.1f);
}

// Ice ---------------------------------------------------------------------

void Snowling(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 0.45f, 0}, glm::vec3(0.9f), kBody);
    AddPart(m, "Head", S::Sphere, {0, 1.1f, 0}, glm::vec3(0.6f), kBody);
    AddPart(m, "Nose", S::Cone, {0, 1.1f, 0.38f}, {0.1f, 0.3f, 0.1f}, Rgb(0xFF8C1A), {90, 0, 0});
    Eyes(m, 1.2f, 0.27f, 0.1f, 0.08f);
}

void Bat(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 1.3f, 0}, {0.6f, 0.7f, 0.6f}, kBody);
    AddPart(m, "WingL", S::Box, {-0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, 20});
    AddPart(m, "WingR", S::Box, {0.75f, 1.4f, 0}, {0.9f, 0.05f, 0.5f}, kDark, {0, 0, -20});
    AddPart(m, "EarL", S::Cone, {-0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    AddPart(m, "EarR", S::Cone, {0.15f, 1.75f, 0}, {0.12f, 0.25f, 0.12f}, kDark);
    Eyes(m, 1.4f, 0.27f, 0.1f, 0.08f, kEyeGlow);
}

void Golem(GameObject& m) {
    AddPart(m, "Body", S::Box, {0, 1.0f, 0}, {1.2f, 1.2f, 0.9f}, kBody);
    AddPart(m, "Head", S::Box, {0, 1.9f, 0}, {0.6f, 0.55f, 0.55f}, kBody);
    AddPart(m, "FistL", S::Box, {-0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    AddPart(m, "FistR", S::Box, {0.85f, 0.55f, 0.1f}, glm::vec3(0.45f), kIce);
    AddPart(m, "LegL", S::Box, {-0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    AddPart(m, "LegR", S::Box, {0.3f, 0.2f, 0}, {0.4f, 0.4f, 0.5f}, kIce);
    Eyes(m, 1.95f, 0.28f, 0.13f, 0.1f, Rgb(0x3FD0FF));
}

void Yeti(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 1.1f, 0}, {1.5f, 1.9f, 1.3f}, kBody);
    AddPart(m, "HornL", S::Cone, {-0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, 25});
    AddPart(m, "HornR", S::Cone, {0.35f, 2.1f, 0}, {0.18f, 0.45f, 0.18f}, kBone, {0, 0, -25});
    AddPart(m, "ArmL", S::Capsule, {-0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, 15});
    AddPart(m, "ArmR", S::Capsule, {0.85f, 1.0f, 0.1f}, {0.4f, 1.3f, 0.4f}, kBody, {0, 0, -15});
    AddPart(m, "Face", S::Sphere, {0, 1.5f, 0.5f}, {0.6f, 0.45f, 0.3f}, Rgb(0x7C8A99));
    Eyes(m, 1.58f, 0.64f, 0.12f, 0.08f);
}

// Bosses ------------------------------------------------------------------

void Treant(GameObject& m) {
    AddPart(m, "Body", S::Cylinder, {0, 1.8f, 0}, {1.4f, 3.6f, 1.4f}, kBody);
    AddPart(m, "Crown", S::Sphere, {0, 4.3f, 0}, {3.2f, 2.2f, 3.2f}, kLeaf);
    AddPart(m, "CrownL", S::Sphere, {-1.3f, 3.8f, 0}, glm::vec3(1.6f), kLeaf);
    AddPart(m, "CrownR", S::Sphere, {1.3f, 3.8f, 0}, glm::vec3(1.6f), kLeaf);
    AddPart(m, "BranchL", S::Cylinder, {-1.1f, 2.3f, 0.2f}, {0.3f, 1.8f, 0.3f}, kDark, {0, 0, 50});
    AddPart(m, "BranchR", S::Cylinder, {1.1f, 2.3f, 0.2f}, {0.3f, 1.8f, 0.3f}, kDark, {0, 0, -50});
    Eyes(m, 2.6f, 0.7f, 0.3f, 0.22f, Rgb(0xFFE14D));
}

void Wyrm(GameObject& m) {
    AddPart(m, "Body", S::Sphere, {0, 1.6f, 0.9f}, glm::vec3(1.8f), kBody);
    AddPart(m, "Neck", S::Sphere, {0, 1.3f, -0.4f}, glm::vec3(1.5f), kBody);
    AddPart(m, "Tail1", S::Sphere, {0, 1.0f, -1.5f}, glm::vec3(1.2f), kBody);
    AddPart(m, "Tail2", S::Sphere, {0, 0.8f, -2.4f}, glm::vec3(0.9f), kBody);
    AddPart(m, "HornL", S::Cone, {-0.5f, 2.6f, 0.9f}, {0.3f, 0.9f, 0.3f}, kIce, {-20, 0, 20});
    AddPart(m, "HornR", S::Cone, {0.5f, 2.6f, 0.9f}, {0.3f, 0.9f, 0.3f}, kIce, {-20, 0, -20});
    Eyes(m, 1.9f, 1.7f, 0.35f, 0.22f, Rgb(0xFFE14D));
}

void Warlord(GameObject& m) {
    AddPart(m, "Body", S::Box, {0, 2.0f, 0}, {2.2f, 2.4f, 1.4f}, kBody);
    AddPart(m, "Head", S::Box, {0, 3.7f, 0}, {1.1f, 1.0f, 1.0f}, Rgb(0x6E6E78));
    for (float x : {-0.35f, 0.0f, 0.35f})
        AddPart(m, "Crown", S::Cone, {x, 4.45f, 0}, {0.25f, 0.5f, 0.25f}, kGold);
    AddPart(m, "ShoulderL", S::Sphere, {-1.35f, 3.0f, 0}, glm::vec3(0.9f), Rgb(0x6E6E78));
    AddPart(m, "ShoulderR", S::Sphere, {1.35f, 3.0f, 0}, glm::vec3(0.9f), Rgb(0x6E6E78));
    AddPart(m, "LegL", S::Box, {-0.55f, 0.4f, 0}, {0.7f, 0.8f, 0.8f}, kDark);
    AddPart(m, "LegR", S::Box, {0.55f, 0.4f, 0}, {0.7f, 0.8f, 0.8f}, kDark);
    Eyes(m, 3.75f, 0.52f, 0.22f, 0.15f, kEyeGlow);
}

}  // namespace

GameObject& AddPart(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& position,
                    const glm::vec3& size, const glm::vec4& color, const glm::vec3& eulerDegrees) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalRotation(QuatFromEuler(eulerDegrees));
    // The shared capsule is two units tall; every other shape is one.
    glm::vec3 scale = size;
    if (shape == PrimitiveShape::Capsule) scale.y *= 0.5f;
    part->transform().SetLocalScale(scale);
    EnemyModel* model = parent.GetComponent<EnemyModel>();
    const bool body = !model;
    if (!model) model = parent.AddComponent<EnemyModel>();
    auto* renderer = part->AddComponent<MeshRenderer>(shape, Material{color});
    // The first part is the body: it carries the shadow on the ground.
    if (body) renderer->shadowDiameter = std::max(size.x, size.z);
    model->AddPart(*renderer, color == kBody);
    return *part;
}

void BuildVariant(GameObject& v, int number) {
    switch (number) {
        case 0: Slime(v); break;
        case 1: Goblin(v); break;
        case 2: Wolf(v, false); break;
        case 3: Orc(v); break;
        case 4: Troll(v); break;
        case 5: Snowling(v); break;
        case 6: Bat(v); break;
        case 7: Wolf(v, true); break;
        case 8: Golem(v); break;
        default: Yeti(v); break;
    }
}

void BuildBoss(GameObject& model, int index) {
    switch (index) {
        case 0: Treant(model); break;
        case 1: Wyrm(model); break;
        default: Warlord(model); break;
    }
}

void BuildShards(GameObject& shards) {
    for (int i = 0; i < 6; ++i) {
        const float a = 1.047f * static_cast<float>(i);
        AddPart(shards, "Shard", S::Box, {stable::Cos(a), 1.0f + 0.3f * static_cast<float>(i % 2), stable::Sin(a)},
                glm::vec3(0.35f), kBody, {30.0f * i, 45.0f, 0.0f});
    }
}

const char* VariantName(int number) {
    static const char* const names[kVariantCount] = {"Slime", "Goblin", "Wolf", "Orc", "Troll",
                                                     "Snowling", "Bat", "FrostWolf", "Golem", "Yeti"};
    return number >= 0 && number < kVariantCount ? names[number] : "Variant";
}

const char* BossName(int index) {
    static const char* const names[kBossCount] = {"Treant", "Wyrm", "Warlord"};
    return index >= 0 && index < kBossCount ? names[index] : "Boss";
}

}  // namespace wg::EnemyModels
