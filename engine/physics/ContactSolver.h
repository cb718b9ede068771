#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RadixSort.h"

namespace wg {

// The moving part of a body, as the solver sees it.
struct SolverBody {
    glm::vec3 position{0.0f};
    float inverseMass = 1.0f;
    glm::vec3 velocity{0.0f};
};

// A solid contact with at least one movable side. A side that cannot move
// (static, kinematic, asleep) has body kNoBody.
struct SolverContact {
    uint64_t key = 0;  // the collider pair, unique in a step
    uint32_t a = kNoBody;
    uint32_t b = kNoBody;
    glm::vec3 normal{1.0f, 0.0f, 0.0f};  // from a to b, kept for the whole step
    float depth = 0.0f;                  // as found; later depths follow the bodies' moves along the normal
    float push = 0.0f;                   // total push of this step, as a mass-weighted distance
};

// Pushes bodies out of each other by moving them (split by inverse mass),
// then takes out the velocity that drives them together, with friction.
//
// A crowd pressed from all sides needs nearly the same pushes step after
// step; relaxing them afresh each step lets it sink into itself. So each
// contact starts from the push it needed last step, and the relaxation may
// take back part of it (never below zero: contacts push, they do not pull).
//
// Contacts are relaxed in the order given, which should follow the ground
// (the broadphase's cells), forwards and backwards in turn: a push then
// travels across a whole crowd in one pass instead of one neighbour a pass,
// which is what holds up the middle of a crowd pressed from every side.
class ContactSolver {
public:
    struct Settings {
        int iterations = 4;
        float friction = 0.6f;
        float warmStart = 1.0f;  // share of last step's push applied up front
        float maxPushPerPass = 1e30f;
    };

    void Solve(std::vector<SolverBody>& bodies, std::vector<SolverContact>& contacts,
               const Settings& settings);
    void Forget() { _last.clear(); }
    // Drops what it remembers of contacts with a marked collider (by id).
    void Forget(const std::vector<uint8_t>& colliderMarks);

private:
    struct Remembered {
        uint64_t key;
        float push;
    };

    // A contact as the passes use it: the sides' slots and inverse masses.
    struct Row {
        uint32_t a;
        uint32_t b;
        float wa;
        float wb;
        float inverseWeight;
        float depth;
        float push;
        glm::vec3 normal;
    };

    std::vector<glm::vec3> _delta;  // by body, plus one fixed slot at the end
    std::vector<Row> _rows;
    std::vector<Remembered> _last;  // ascending key
    // Fills _byKey with the contacts' places in ascending key order.
    void SortByKey(const std::vector<SolverContact>& contacts);

    std::vector<uint32_t> _byKey;   // this step's contacts, by key
    std::vector<uint32_t> _moving;  // contacts with a side that has a velocity
    std::vector<uint64_t> _packed;
    std::vector<uint64_t> _packedScratch;
    std::vector<KeyIndex> _keys;
    std::vector<KeyIndex> _scratch;
};

}  // namespace wg
