#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "game/core/Ticker.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg::test {

// A battle-like runtime whose frames are exactly one physics step (0.02 s),
// with the tick running, and weapon kinds made from records written here.
struct WeaponFixture {
    WeaponFixture() {
        Ticker::OnTick.Clear();
        Modifiers::Reset();
        runner.runtime().CreateObject("Ticker")->AddComponent<Ticker>();
    }
    ~WeaponFixture() {
        Ticker::OnTick.Clear();
        Modifiers::Reset();
    }

    // `kind` names a registered weapon kind ("melee", "axe", "shield").
    static std::shared_ptr<WeaponKindData> Kind(const std::string& id, const char* kind, bool active = true) {
        auto data = std::make_shared<WeaponKindData>();
        data->id = id;
        data->kind = WeaponKinds::Find(kind);
        EXPECT_NE(data->kind, nullptr) << "no weapon kind " << kind;
        data->active = active;
        for (int i = 0; i < 3; ++i) {
            auto& level = data->levels[static_cast<size_t>(i)];
            level.damage = 5.0f;
            level.hitForce = 2.0f;
            level.upForce = 1.0f;
            level.frequency = 1.0f;
            level.reach = 1.5f;
            level.info.Name = id + " " + std::to_string(i + 1);
            level.info.Descr = "level " + std::to_string(i + 1);
            level.info.Image = id;  // ids that name a registered picture get it
            level.info.Level = i + 1;
        }
        return data;
    }

    // A prototype kept for the fixture's life, as the catalog keeps them for the run.
    WeaponTypeParent* Prototype(std::shared_ptr<const WeaponKindData> data) {
        prototypes.push_back(WeaponCatalog::MakePrototype(std::move(data)));
        return prototypes.back().get();
    }

    // A battle copy of a type under `parent`.
    WeaponTypeParent* Copy(WeaponTypeParent* prototype, GameObject* parent = nullptr) {
        GameObject* made = runner.runtime().Instantiate(prototype->prefab, parent);
        return made->GetComponent<WeaponTypeParent>();
    }

    HeadlessRunner runner{11, 0.02f};
    std::vector<std::unique_ptr<WeaponTypeParent>> prototypes;
};

}  // namespace wg::test
