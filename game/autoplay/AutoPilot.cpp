#include "game/autoplay/AutoPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/ScriptedStick.h"
#include "game/hero/XPSpawner.h"
#include "game/match/MatchManager.h"
#include "game/skills/SkillController.h"
#include "game/skills/SkillParent.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

constexpr float kLookRadius = 8.0f;     // enemies nearer than this shape the way
constexpr float kContactRadius = 2.5f;  // and nearer than this, above all else
constexpr float kStride = 2.0f;         // how far ahead a heading is judged (about half a second)
constexpr float kGemRadius = 18.0f;     // pickups farther than this are left for later
// How near a boss is met: its body is broad, and whoever touches it is hit, but
// the sword reaches it from beyond.
constexpr float kBossRange = 3.0f;
constexpr float kGreed = 0.5f;  // how much a pickup's heading counts against the crowd's
constexpr float kHold = 0.15f;  // how much the last heading counts
constexpr int kHeadings = 16;
constexpr std::size_t kEarlyWeapons = 3;  // new weapon kinds come first until he has this many

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

const std::array<glm::vec2, kHeadings>& Headings() {
    static const std::array<glm::vec2, kHeadings> headings = [] {
        std::array<glm::vec2, kHeadings> made{};
        for (int i = 0; i < kHeadings; ++i) {
            const float angle = 6.28318531f * static_cast<float>(i) / kHeadings;
            made[static_cast<std::size_t>(i)] = {stable::Cos(angle), stable::Sin(angle)};
        }
        return made;
    }();
    return headings;
}

// How pressed a hero standing at `at` would be: the crowd within sight a little,
// an enemy within touch a great deal.
float Danger(glm::vec2 at, const std::vector<glm::vec2>& enemies,
             const std::vector<AutoPilot::Surroundings::Zone>& zones) {
    float danger = 0.0f;
    for (const AutoPilot::Surroundings::Zone& zone : zones)
        if (const float d = glm::length(Flat(zone.at) - at); d < zone.radius)
            danger += 20.0f * (2.0f - d / zone.radius);
    for (const glm::vec2& enemy : enemies) {
        const float d = glm::length(enemy - at);
        if (d < kLookRadius) danger += (1.0f - d / kLookRadius) * (1.0f - d / kLookRadius);
        if (d < kContactRadius) danger += 3.0f * (1.0f - d / kContactRadius) * (1.0f - d / kContactRadius);
    }
    return danger;
}

}  // namespace

glm::vec2 AutoPilot::Steer(const Surroundings& around) {
    const glm::vec2 hero = Flat(around.hero);
    // Zones as seen from the hero, those within a stride of him.
    std::vector<Surroundings::Zone> zones;
    for (const Surroundings::Zone& zone : around.keepOut)
        if (glm::length(Flat(zone.at) - hero) < zone.radius + kStride)
            zones.push_back({zone.at - around.hero, zone.radius});
    if (around.prey && zones.empty()) {
        const glm::vec2 off = Flat(*around.prey) - hero;
        const float d = glm::length(off);
        if (d < 1e-4f) return {1.0f, 0.0f};
        const glm::vec2 toward = off / d;
        const float range = around.preyRange;
        if (d > range) return toward;
        // In reach: round it, a little inwards, so the weapons keep working and no ring closes;
        // outwards when he has come nearer than he meant.
        const float lean = d < 0.8f * range ? -0.6f : 0.3f;
        return glm::normalize(glm::vec2(-toward.y, toward.x) + toward * lean);
    }

    // The pickup most worth the way, the near before the far.
    glm::vec2 toPickup{0.0f};
    float bestWorth = 0.0f;
    for (const Surroundings::Pickup& pickup : around.pickups) {
        const glm::vec2 off = Flat(pickup.at) - hero;
        const float d = glm::length(off);
        if (d >= kGemRadius || pickup.worth <= 0.0f) continue;
        const float worth = pickup.worth / (d + 3.0f);
        if (worth > bestWorth) {
            bestWorth = worth;
            toPickup = d > 1e-4f ? off / d : glm::vec2(0.0f);
        }
    }

    std::vector<glm::vec2> near;
    for (const glm::vec3& enemy : around.enemies)
        if (const glm::vec2 at = Flat(enemy) - hero; glm::length(at) < kLookRadius + kStride)
            near.push_back(at);
    if (near.empty() && zones.empty()) {
        if (bestWorth > 0.0f) return toPickup;
        // Nothing about: walk a wide circle, so the spawner's points sweep new ground.
        const float angle = around.clock * 0.25f;
        return glm::vec2(stable::Cos(angle), stable::Sin(angle)) * 0.6f;
    }

    const float held = glm::length(around.heading);
    const glm::vec2 heading = held > 1e-4f ? around.heading / held : glm::vec2(0.0f);
    glm::vec2 best = Headings().front();
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const glm::vec2& h : Headings()) {
        const float score =
            -Danger(h * kStride, near, zones) + kGreed * glm::dot(h, toPickup) + kHold * glm::dot(h, heading);
        if (score > bestScore) {
            bestScore = score;
            best = h;
        }
    }
    return best;
}

int AutoPilot::PickCard(const WeaponsManager& manager) {
    const Button* buttons[3] = {manager.but1, manager.but2, manager.but3};
    // How many of each sort the hero owns, against the cells the choice screen shows them in.
    std::size_t weapons = 0, passives = 0;
    for (const WeaponTypeParent* owned : manager._boughtWeapons) ++(owned->active ? weapons : passives);
    const auto ownedAt = [&](const WeaponTypeParent* type) {
        const auto& owned = manager._boughtWeapons;
        return static_cast<int>(std::find(owned.begin(), owned.end(), type) - owned.begin());
    };
    int pick = -1;
    int bestScore = std::numeric_limits<int>::min();
    for (int i = 0; i < 3; ++i) {
        const WeaponTypeParent* type = manager.OfferedBy(buttons[i]);
        if (!type) continue;
        const bool full = type->active ? weapons >= manager._boughtActives.size()
                                       : passives >= manager._boughtPassives.size();
        // New weapon kinds until he has a few, then the levels of his best weapon
        // (the most grown, the first taken among equals), then more kinds, then the
        // passive items. A new item once its sort fills the row grows nothing a player sees.
        int score = 0;
        if (type->_level == 0) {
            if (full)
                score = 0;
            else if (type->active)
                score = weapons < kEarlyWeapons ? 5000 : 3000;
            else
                score = 1000;
        } else {
            score = (type->active ? 4000 : 2000) + 100 * type->_level - ownedAt(type);
        }
        if (score > bestScore) {
            bestScore = score;
            pick = i;
        }
    }
    return pick;
}

void AutoPilot::OnFirstActive() {
    // On an object of its own: the hero hides his stick's object when he dies.
    _stick = runtime().CreateObject("AutoStick", &gameObject())->AddComponent<ScriptedStick>();
    Bind();
}

void AutoPilot::Bind() {
    if (PlayerMoveController* hero = PlayerMoveController::Instance) hero->_joystick = _stick;
    _match = runtime().FindObjectOfType<MatchManager>(true);
    _screens = runtime().FindObjectOfType<ScreenStack>(true);
    _won = _lost = _waveWon = _lastShown = false;
    _waitingOn = nullptr;
    if (_match) {
        wavesWon = 0;
        cardsChosen = 0;
        cardsTaken.clear();
        mostAlive = 0;
        fixedSteps = 0;
    }
    _skill = runtime().FindObjectOfType<SkillController>(true);
    // The one screen it brings something to: its own choice of card.
    if (auto* levelUp = runtime().FindObjectOfType<LevelUpScreen>(true))
        levelUp->chooser = [pilot = Ref<AutoPilot>(this)](const WeaponsManager& manager) {
            const int card = PickCard(manager);
            if (AutoPilot* p = pilot.get(); p && card >= 0) {
                ++p->cardsChosen;
                const Button* buttons[3] = {manager.but1, manager.but2, manager.but3};
                if (const WeaponTypeParent* type = manager.OfferedBy(buttons[card]))
                    p->cardsTaken.push_back(type->id);
            }
            return card;
        };
}

bool AutoPilot::resting() const {
    return playsMenu && matchesToPlay > 0 && matchesPlayed >= matchesToPlay && !_match;
}

void AutoPilot::OnFixedStep() {
    ++fixedSteps;
    _clock += Time::deltaTime();
    PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!hero || !_stick) return;
    if (hero->_joystick != _stick) hero->_joystick = _stick;  // a revive or a rebuilt stick takes it back

    Surroundings around;
    around.hero = hero->transform().position();
    around.clock = _clock;
    around.heading = _heading;
    std::vector<glm::vec3> bosses;
    if (EnemySpawner* spawner = EnemySpawner::Instance) {
        for (GameObject* enemy : spawner->_enemies)
            if (Shown(enemy)) {
                const auto* controller = enemy->GetComponent<EnemyController>();
                if (controller && controller->_dead) continue;
                around.enemies.push_back(enemy->transform().position());
                mostAlive = std::max(mostAlive, static_cast<int>(around.enemies.size()));
                if (dynamic_cast<const BossController*>(controller)) bosses.push_back(around.enemies.back());
            }
        // The bonuses on the field: a gem is scarce, coins are coins, a potion is worth
        // the more the more he is hurt (and nothing to a hero in good health).
        const float hurt = hero->_maxHealth > 0.0f ? 1.0f - hero->_curHealth / hero->_maxHealth : 0.0f;
        for (const auto& [bonus, worth] : {std::pair{spawner->_gem, 2.0f}, std::pair{spawner->_coin, 1.5f},
                                           std::pair{spawner->_potion, 8.0f * hurt - 1.0f}})
            if (Shown(bonus) && worth > 0.0f)
                around.pickups.push_back({bonus->transform().position(), worth});
    }
    if (XPSpawner* xp = XPSpawner::Instance)
        for (GameObject* gem : xp->listXP)
            if (Shown(gem)) around.pickups.push_back({gem->transform().position(), 1.0f});

    const auto nearest = [&](const std::vector<glm::vec3>& among) -> std::optional<glm::vec3> {
        const glm::vec3* found = nullptr;
        for (const glm::vec3& at : among)
            if (!found || glm::length(Flat(at - around.hero)) < glm::length(Flat(*found - around.hero)))
                found = &at;
        return found ? std::optional(*found) : std::nullopt;
    };
    // A boss must be met: a hero who keeps away from a boss slower than he is never
    // meets it. While his skill keeps him from harm (not a shield, which drops before
    // he could get back out) he may as well go at the enemies. The last enemies of a
    // wave must die: they come at him by themselves, and those that stay away he fetches.
    const MatchManager* match = _match.get();
    const SkillController* skill = _skill.get();
    const bool safe = skill && skill->_skillAction && hero->IsProtectedBy(*skill->_skillAction);
    // A boss winding up its skill is left until the blow has fallen.
    if (EnemySpawner* spawner = EnemySpawner::Instance)
        for (GameObject* enemy : spawner->_enemies)
            if (const auto* boss = Shown(enemy) ? enemy->GetComponent<BossController>() : nullptr;
                boss && !boss->_dead && (boss->_doSkill || (boss->_skill && boss->_skill->activeSelf())))
                around.keepOut.push_back(
                    {enemy->transform().position(), EnemyTemplates::kSkillRadius + 1.0f});
    if (match && match->_stage == MatchManager::Stage::BossFight && !bosses.empty()) {
        around.prey = nearest(bosses);
        around.preyRange = kBossRange;
    } else if (safe) {
        around.prey = nearest(around.enemies);
    } else if (match && match->_stage == MatchManager::Stage::KillThem) {
        around.prey = nearest(around.enemies);
        if (around.prey && glm::length(Flat(*around.prey - around.hero)) < kLookRadius) around.prey.reset();
    }
    _heading = Steer(around);
    _stick->Set(_heading.x, _heading.y);
}

void AutoPilot::UseSkill() {
    SkillController* skill = _skill.get();
    if (!skill || !skill->CanUse() || !skill->_skillButton) return;
    // Through the button, as a tap would.
    skill->_skillButton->Click();
}

bool AutoPilot::Waited(Screen& screen) {
    if (_waitingOn != &screen || _waitingShowing != screen.openings()) {
        _waitingOn = &screen;
        _waitingShowing = screen.openings();
        _waited = 0.0f;
        _announced = false;
    }
    _waited += Time::unscaledDeltaTime();
    // Presses are ignored during the screen's grace; a watcher also sees the rest.
    if (!screen.acceptsPresses()) return false;
    if (answerDelay > 0.0f && (_waited < answerDelay || screen.showingSeconds() > 0.0f)) return false;
    if (!_announced && onScreenReady) {
        _announced = true;
        onScreenReady(screen);
        return false;
    }
    _waitingOn = nullptr;
    return true;
}

void AutoPilot::OnFrame() {
    // A scene load took the screens it knew: the next scene is in.
    if (playsMenu && !_screens) Bind();
    if (quitWhenDone) {
        if (maxSeconds > 0.0f && Time::time() >= maxSeconds) runtime().RequestQuit();
        if (playsMenu ? resting() : finished()) {
            _doneFor += Time::unscaledDeltaTime();
            if (_doneFor >= 2.0f) runtime().RequestQuit();
        }
    }
    const ScreenStack* screens = _screens.get();
    Screen* top = screens && screens->isActiveAndEnabled() ? screens->top() : nullptr;
    if (playsMenu ? resting() : finished()) {
        // The screen the match ended on is shown to a watcher as every other one was.
        if (!playsMenu && top && answerDelay > 0.0f && !_lastShown) _lastShown = Waited(*top);
        return;
    }
    const MatchManager* match = _match.get();
    if (match) {
        if (match->WaveWon() && !_waveWon) ++wavesWon;
        _waveWon = match->WaveWon();
    }

    if (!top) {
        UseSkill();
        return;
    }
    const bool offerTaken = _offerTakenOn == top && _offerTakenShowing == top->openings();
    if (offers != Offers::Decline && !offerTaken)
        if (const ScreenAction offer = top->PaidOffer()) {
            if (!Waited(*top) || offers == Offers::Player) return;
            _offerTakenOn = top;
            _offerTakenShowing = top->openings();
            ++offersTaken;
            offer.press();
            return;
        }
    const ScreenAction action = top->DefaultAction();
    if (action.leavesScene && match) {
        // Going on would leave the match: it is over, and the match says how it ended.
        if (!finished()) {
            (match->_end == MatchManager::End::Win ? _won : _lost) = true;
            ++matchesPlayed;
            if (onMatchOver) onMatchOver(*this);
        }
        if (!playsMenu) return;
    }
    if (!action || !Waited(*top)) return;
    action.press();
}

}  // namespace wg
