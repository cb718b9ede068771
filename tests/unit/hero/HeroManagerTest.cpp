#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroLooks.h"
#include "game/hero/HeroManager.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRecord.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

class HeroManagerTest : public test::MatchScene {
protected:
    HeroManager& manager() { return *runner.Find<HeroManager>(true); }
    // The one shown model, or -1.
    int ShownModel() {
        int shown = -1;
        for (std::size_t i = 0; i < manager().heroModels.size(); ++i)
            if (manager().heroModels[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one model at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    // How often the battle's list of weapons to offer holds `weapon` (the run's list: a
    // second battle in the run finds the first's additions).
    long Offered(const std::string& weapon) {
        const auto& available = WeaponsManager::Instance->weaponsData->availableWeapons;
        return std::count_if(available.begin(), available.end(),
                             [&](const WeaponTypeParent* w) { return w->id == weapon; });
    }
};

// The chosen hero's model is the one shown and driven, and his weapon is the starting
// weapon, offered once whether or not the designers listed it; no choice, or a stored
// id that names no hero, plays hero 0.
TEST_F(HeroManagerTest, TheChosenHerosModelAndWeaponPlay) {
    files.Edit("weapons.json", [](nlohmann::json& d) { d["availableWeapons"] = {"sword", "axe"}; });
    struct Case {
        bool stored;
        int hero;
        int plays;
        const char* weapon;
    };
    for (const Case c : {Case{false, 0, 0, "sword"}, Case{true, 2, 2, "shield"}, Case{true, 2, 2, "shield"},
                         Case{true, 1, 1, "axe"}, Case{true, 9, 0, "sword"}, Case{true, -3, 0, "sword"}}) {
        SCOPED_TRACE("stored " + (c.stored ? std::to_string(c.hero) : std::string("nothing")));
        if (c.stored) SetProfile("hero", c.hero);
        Start();
        ASSERT_EQ(manager().heroModels.size(), 4u);
        EXPECT_EQ(static_cast<int>(manager().heroId), c.plays);
        EXPECT_EQ(ShownModel(), c.plays);
        EXPECT_EQ(hero()._meshObj, manager().heroModels[static_cast<std::size_t>(c.plays)]);
        // Only the shown model was built; the hidden ones cost nothing.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(manager().heroModels[i]->GetComponent<HeroModel>()->parts().empty(),
                      static_cast<int>(i) != c.plays);
        ASSERT_NE(hero()._baseWeapon, nullptr);
        EXPECT_EQ(hero()._baseWeapon->id, c.weapon);
        EXPECT_TRUE(hero()._baseWeapon->isBaseWeapon) << "the battle's copy, owned from the start";
        EXPECT_EQ(Offered(c.weapon), 1);
        EXPECT_EQ(Offered("sword"), 1);
    }
}

// The four looks are four heroes: each has the rig's parts, its body first in the
// hero's colour, its cape or trim in his accent, and a silhouette of its own.
TEST_F(HeroManagerTest, EachHeroHasALookOfHisOwn) {
    std::set<std::set<std::string>> silhouettes;
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        SetProfile("hero", id);
        Start();
        const HeroModel& model =
            *manager().heroModels[static_cast<std::size_t>(id)]->GetComponent<HeroModel>();
        std::set<std::string> parts;
        for (const HeroModel::Part& part : model.parts()) parts.insert(part.object->name);
        for (const char* rig : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "Weapon"})
            EXPECT_TRUE(parts.contains(rig)) << rig;
        EXPECT_EQ(model.parts().front().object->name, "Body");
        EXPECT_EQ(model.renderer()->material.color, model.material().color);
        const auto accent =
            std::find_if(model.parts().begin() + 1, model.parts().end(),
                         [&](const HeroModel::Part& p) { return p.tinted && p.color == model.accent(); });
        EXPECT_NE(accent, model.parts().end()) << "a part in the hero's accent";
        EXPECT_TRUE(silhouettes.insert(parts).second) << "the same parts as another hero";
    }
    // Each hero wears the colours of his record.
    const auto heroes = content->Find<HeroesData>("heroes", "main");
    for (int id = 0; id < 4; ++id) {
        SetProfile("hero", id);
        Start();
        const HeroModel& model = *hero()._meshObj->GetComponent<HeroModel>();
        EXPECT_EQ(model.material().color, heroes->heroes[static_cast<std::size_t>(id)]->color) << id;
        EXPECT_EQ(model.look(), HeroLooks::Find(heroes->heroes[static_cast<std::size_t>(id)]->model)) << id;
    }
}

}  // namespace
}  // namespace wg
