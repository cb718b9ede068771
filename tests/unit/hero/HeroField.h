#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/Ticker.h"
#include "game/hero/HPSlider.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/ScriptedStick.h"
#include "game/hero/StepScript.h"
#include "game/hero/XPSlider.h"
#include "game/hero/XPSpawner.h"
#include "game/profile/HeroData.h"
#include "game/profile/ShopData.h"
#include "game/profile/UpgradePerLevel.h"

namespace wg {

// Reaches the hero's private steps.
struct PlayerMoveControllerAccess {
    static void GetXP(PlayerMoveController& h, int gems = 1) { h.GetXP(gems); }
    static void Regenerate(PlayerMoveController& h) { h.Regenerate(); }
};

namespace test {

// Counts the raises of one of the hero's static events while it lives.
struct EventCount : Object {
    explicit EventCount(Event<>& event) {
        event.AddListener(*this, [this] { ++count; });
    }
    int count = 0;
};

// A battle field for the hero alone: a ticker, the camera, a scripted stick,
// the two bars, the gem spawner with its holder far below the field, and the
// hero with his model, animator and effects. One frame is one physics step.
struct HeroField {
    explicit HeroField(float step = 1.0f / 64.0f, uint64_t seed = 5) : runner(seed, step) {
        Ticker::OnTick.Clear();
        Runtime& rt = runner.runtime();
        rt.clock().fixedDeltaTime = step;
        rt.CreateObject("Ticker")->AddComponent<Ticker>();
        camera = rt.CreateObject("Camera")->AddComponent<VirtualCamera>();
        stickObject = rt.CreateObject("Stick");
        stick = stickObject->AddComponent<ScriptedStick>();

        GameObject* hpBar = rt.CreateObject("HPBar");
        hpBar->AddComponent<Slider>();
        hpSlider = hpBar->AddComponent<HPSlider>();
        GameObject* xpBar = rt.CreateObject("XPBar");
        xpBar->AddComponent<Slider>();
        xpLabel = rt.CreateObject("Level", xpBar)->AddComponent<Label>();
        xpSlider = xpBar->AddComponent<XPSlider>();

        holder = rt.CreateObject("Gems");
        holder->transform().SetPosition({0, -100, 0});
        GameObject* spawnerObject = rt.CreateObject("XPSpawner");
        spawner = spawnerObject->AddComponent<XPSpawner>();
        spawner->_prefab = HeroSceneBuilder::Gem();
        spawner->parent = holder;
    }
    ~HeroField() { Ticker::OnTick.Clear(); }

    // Makes the hero from the records as they are now, then lets one frame
    // start everything.
    PlayerMoveController& Make() {
        Runtime& rt = runner.runtime();
        levelUpEffect = rt.CreateObject("LevelUpEffect");
        levelUpEffect->SetActive(false);
        Template heroTemplate{"Hero", [this, &rt](GameObject& root) {
                                  root.tag = "Player";
                                  HeroSceneBuilder::AddBody(root);
                                  meshObj = rt.CreateObject("Model", &root);
                                  meshObj->AddComponent<HeroModel>();
                                  auto* step = meshObj->AddComponent<StepScript>();
                                  step->_effect =
                                      rt.CreateObject("StepDust", meshObj)->AddComponent<ParticleSystem>();
                                  root.AddComponent<Animator>();
                                  xpEffect = rt.CreateObject("GetXP", &root)->AddComponent<ParticleSystem>();
                                  auto* h = root.AddComponent<PlayerMoveController>();
                                  h->_heroData = &heroData;
                                  h->_shopData = &shopData;
                                  h->_upgradesData = &upgrades;
                                  h->_joystick = stick;
                                  h->_camera = camera;
                                  h->_meshObj = meshObj;
                                  h->hpSlider = hpSlider;
                                  h->levelUpEffect = levelUpEffect;
                                  h->_getXPPS = xpEffect;
                                  h->_rotateSpeed = 4.0f;
                              }};
        hero = rt.Instantiate(heroTemplate)->GetComponent<PlayerMoveController>();
        camera->follow = &hero->gameObject();
        runner.Frames(1);
        return *hero;
    }

    void Steps(int n) { runner.Frames(n); }
    float step() const { return runner.frameTime(); }

    // A field object carrying a pickup tag, at `at`.
    GameObject* Pickup(const char* tag, glm::vec3 at) {
        GameObject* o = runner.runtime().CreateObject(tag);
        o->tag = tag;
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
        return o;
    }
    // A gem dropped where an enemy died.
    GameObject* DropGem(glm::vec3 at) {
        GameObject* enemy = runner.runtime().CreateObject("DeadEnemy");
        enemy->transform().SetPosition(at);
        spawner->SpawnXP(enemy->transform());
        runner.runtime().DestroyImmediate(enemy);
        return spawner->_tempXP;
    }
    // A pickup flies into the hero and lands.
    void Take(GameObject* pickup) {
        hero->OnPickupContact(*pickup);
        runner.GameSeconds(0.5f + 2 * step());
    }

    HeroData heroData{};
    ShopData shopData{};
    UpgradePerLevel upgrades{.basicModifier = 1.1f};

    LogCapture quiet;  // the hit lines; tests that read them capture their own
    HeadlessRunner runner;
    VirtualCamera* camera = nullptr;
    GameObject* stickObject = nullptr;
    ScriptedStick* stick = nullptr;
    HPSlider* hpSlider = nullptr;
    XPSlider* xpSlider = nullptr;
    Label* xpLabel = nullptr;
    GameObject* holder = nullptr;
    XPSpawner* spawner = nullptr;
    GameObject* levelUpEffect = nullptr;
    GameObject* meshObj = nullptr;
    ParticleSystem* xpEffect = nullptr;
    PlayerMoveController* hero = nullptr;
};

}  // namespace test
}  // namespace wg
