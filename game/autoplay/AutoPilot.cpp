#include "game/autoplay/AutoPilot.h"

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

constexpr float kThreatRadius = 7.0f;  // enemies nearer than this push the hero away
constexpr float kGemRadius = 18.0f;    // gems farther than this are left for later
constexpr float kCalm = 0.35f;         // below this much threat, gems win
constexpr float kStrikeRange = 1.8f;   // a hunted enemy this near is in the swing's reach

bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

glm::vec2 Clamp(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

}  // namespace

glm::vec2 AutoPilot::Steer(const glm::vec3& hero, const std::vector<glm::vec3>& enemies,
                           const std::vector<glm::vec3>& gems, float clock, bool hunt) {
    if (hunt && !enemies.empty()) {
        const glm::vec3* prey = &enemies.front();
        for (const glm::vec3& enemy : enemies)
            if (glm::length(Flat(enemy - hero)) < glm::length(Flat(*prey - hero))) prey = &enemy;
        const glm::vec2 off = Flat(*prey - hero);
        const float d = glm::length(off);
        // Close enough for a swing: hold still and let the weapons work.
        if (d <= kStrikeRange) return glm::vec2(0.0f);
        return off / d;
    }
    glm::vec2 away{0.0f};
    for (const glm::vec3& enemy : enemies) {
        const glm::vec2 off = Flat(hero - enemy);
        const float d = glm::length(off);
        if (d >= kThreatRadius) continue;
        // Standing on an enemy gives no direction: step aside along x.
        const glm::vec2 dir = d > 1e-4f ? off / d : glm::vec2(1.0f, 0.0f);
        away += dir * (1.0f - d / kThreatRadius) * 2.0f;
    }
    const float threat = glm::length(away);

    const glm::vec3* nearest = nullptr;
    float best = kGemRadius;
    for (const glm::vec3& gem : gems) {
        const float d = glm::length(Flat(gem - hero));
        if (d < best) {
            best = d;
            nearest = &gem;
        }
    }
    glm::vec2 toGem{0.0f};
    if (nearest && best > 1e-4f) toGem = Flat(*nearest - hero) / best;

    if (threat > kCalm) return Clamp(away + toGem * 0.3f);
    if (nearest) return Clamp(toGem + away);
    // Nothing about: walk a wide circle, so the spawner's points sweep new ground.
    const float angle = clock * 0.25f;
    return glm::vec2(stable::Cos(angle), stable::Sin(angle)) * 0.6f;
}

int AutoPilot::PickCard(const WeaponsManager& manager) {
    const Button* buttons[3] = {manager.but1, manager.but2, manager.but3};
    // How many of each sort the hero owns, against the cells the choice screen shows them in.
    std::size_t weapons = 0, passives = 0;
    for (const WeaponTypeParent* owned : manager._boughtWeapons) ++(owned->active ? weapons : passives);
    int pick = -1;
    int bestScore = std::numeric_limits<int>::min();
    for (int i = 0; i < 3; ++i) {
        const WeaponTypeParent* type = manager.OfferedBy(buttons[i]);
        if (!type) continue;
        // The least grown item first, weapons before passive items: taking any
        // item to its last level shrinks the pool and can end the hero's levelling.
        int score = -2 * type->_level + (type->active ? 1 : 0);
        // A new item once its sort fills the row grows nothing a player sees: last.
        const bool full = type->active ? weapons >= manager._boughtActives.size()
                                       : passives >= manager._boughtPassives.size();
        if (type->_level == 0 && full) score -= 100;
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
    _won = _lost = _waveWon = false;
    _waitingOn = nullptr;
    if (_match) {
        wavesWon = 0;
        cardsChosen = 0;
        cardsTaken.clear();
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

    std::vector<glm::vec3> enemies;
    std::vector<glm::vec3> bosses;
    if (EnemySpawner* spawner = EnemySpawner::Instance)
        for (GameObject* enemy : spawner->_enemies)
            if (Shown(enemy)) {
                const auto* controller = enemy->GetComponent<EnemyController>();
                if (controller && controller->_dead) continue;
                enemies.push_back(enemy->transform().position());
                if (dynamic_cast<const BossController*>(controller)) bosses.push_back(enemies.back());
            }
    std::vector<glm::vec3> gems;
    if (XPSpawner* xp = XPSpawner::Instance)
        for (GameObject* gem : xp->listXP)
            if (Shown(gem)) gems.push_back(gem->transform().position());

    // The last enemies of a wave must die, and a boss fight ends only with the
    // boss: a hero who keeps away from a boss slower than he is never meets it.
    const MatchManager* match = _match.get();
    // The last enemies of a wave must die, and a boss must be met; while his skill keeps him from harm
    // (not a shield, which drops before he could get back out) he may as well go at them.
    const SkillController* skill = _skill.get();
    const bool safe = skill && skill->_skillAction && hero->IsProtectedBy(*skill->_skillAction);
    const bool killPhase = match && match->_stage == MatchManager::Stage::KillThem;
    const bool bossFight = match && match->_stage == MatchManager::Stage::BossFight && !bosses.empty();
    const glm::vec2 stick =
        bossFight ? Steer(hero->transform().position(), bosses, gems, _clock, true)
                  : Steer(hero->transform().position(), enemies, gems, _clock, safe || killPhase);
    _stick->Set(stick.x, stick.y);
}

void AutoPilot::UseSkill() {
    SkillController* skill = _skill.get();
    if (!skill || !skill->CanUse() || !skill->_skillButton) return;
    // Through the button, as a tap would.
    skill->_skillButton->Click();
}

bool AutoPilot::Waited(const void* screen) {
    if (_waitingOn != screen) {
        _waitingOn = screen;
        _waited = 0.0f;
    }
    _waited += Time::unscaledDeltaTime();
    if (_waited < answerDelay) return false;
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
    if (playsMenu ? resting() : finished()) return;
    const MatchManager* match = _match.get();
    if (match) {
        if (match->WaveWon() && !_waveWon) ++wavesWon;
        _waveWon = match->WaveWon();
    }

    const ScreenStack* screens = _screens.get();
    Screen* top = screens && screens->isActiveAndEnabled() ? screens->top() : nullptr;
    if (!top) {
        UseSkill();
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
    if (!action || !Waited(top)) return;
    action.press();
}

}  // namespace wg
