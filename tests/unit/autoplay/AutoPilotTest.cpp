#include <gtest/gtest.h>

#include "game/autoplay/AutoPilot.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

TEST(AutoPilotSteer, KeepsAwayFromNearEnemiesAndWalksToGemsWhenCalm) {
    const glm::vec3 hero{0.0f};
    struct Case {
        const char* what;
        std::vector<glm::vec3> enemies, gems;
        glm::vec2 wanted;  // the direction the stick must lean (dot > 0.7)
    };
    const Case cases[] = {
        {"enemy on the right", {{2, 0, 0}}, {}, {-1, 0}},
        {"enemies right and ahead", {{2, 0, 0}, {0, 0, 2}}, {}, glm::normalize(glm::vec2(-1, -1))},
        {"gem ahead, nobody about", {}, {{0, 0, 5}}, {0, 1}},
        {"gem beyond a close enemy", {{0, 0, 1.5f}}, {{0, 0, 5}}, {0, -1}},
        {"far enemy does not stop the gem run", {{30, 0, 0}}, {{-4, 0, 0}}, {-1, 0}},
        {"nearest gem first", {}, {{0, 0, 9}, {3, 0, 0}}, {1, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec2 stick = AutoPilot::Steer(hero, c.enemies, c.gems, 0.0f);
        EXPECT_LE(glm::length(stick), 1.0f + 1e-5f) << c.what;
        ASSERT_GT(glm::length(stick), 0.1f) << c.what;  // past the stick's dead zone
        EXPECT_GT(glm::dot(glm::normalize(stick), c.wanted), 0.7f) << c.what;
    }
    // A crowd all round still gives a deflection no longer than full.
    std::vector<glm::vec3> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back({std::cos(i * 0.5f), 0, std::sin(i * 0.5f) + 0.2f});
    EXPECT_LE(glm::length(AutoPilot::Steer(hero, crowd, {}, 0.0f)), 1.0f + 1e-5f);
    // Hunting the last enemies it closes in on the nearest and holds still in reach.
    const std::vector<glm::vec3> last{{6, 0, 0}, {0, 0, -3}};
    EXPECT_GT(glm::dot(AutoPilot::Steer(hero, last, {}, 0.0f, true), glm::vec2(0, -1)), 0.99f);
    EXPECT_EQ(AutoPilot::Steer(hero, {{1, 0, 1}}, {}, 0.0f, true), glm::vec2(0.0f));
    EXPECT_GT(glm::dot(AutoPilot::Steer(hero, {}, {{0, 0, 5}}, 0.0f, true), glm::vec2(0, 1)), 0.7f);  // none left: gems
    // Alone on the field it keeps walking.
    EXPECT_GT(glm::length(AutoPilot::Steer(hero, {}, {}, 3.0f)), 0.1f);
}

struct AutoPilotCards : ::testing::Test, test::WeaponFixture {};

TEST_F(AutoPilotCards, TakesTheLeastGrownItemAWeaponBeforeAPassive) {
    WeaponsList list;
    for (auto [id, active] : {std::pair{"ring", false}, {"sword", true}, {"axe", true}})
        list.availableWeapons.push_back(Prototype(Kind(id, WeaponKind::Melee, active)));
    WeaponsManager* manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
    runner.Frames(1);
    EXPECT_EQ(AutoPilot::PickCard(*manager), -1);  // nothing offered yet

    auto type = [&](const char* id) {
        for (WeaponTypeParent* t : manager->_copiesWeapons)
            if (t->id == id) return t;
        return static_cast<WeaponTypeParent*>(nullptr);
    };
    auto picked = [&] {
        Button* buttons[3] = {manager->but1, manager->but2, manager->but3};
        const int card = AutoPilot::PickCard(*manager);
        return card < 0 ? std::string("none") : manager->OfferedBy(buttons[card])->id;
    };
    manager->CreateScreenArray(2);
    runner.GameSeconds(1.0f);
    runner.Frames(1);
    ASSERT_TRUE(manager->isChoiceOpen());

    struct Case {
        int ring, sword, axe;  // levels owned before the deal (they only grow)
        const char* expected;
    };
    for (const Case c : {Case{0, 0, 1, "sword"}, Case{0, 1, 1, "ring"}, Case{1, 1, 2, "sword"}, Case{2, 1, 2, "sword"}}) {
        for (auto [id, level] : {std::pair{"ring", c.ring}, {"sword", c.sword}, {"axe", c.axe}})
            while (type(id)->_level < level) type(id)->Upgrade();
        for (int deal = 0; deal < 10; ++deal) {
            manager->Reroll();
            EXPECT_EQ(picked(), c.expected) << c.ring << c.sword << c.axe;  // wherever its card lies
        }
    }
}

}  // namespace
}  // namespace wg
