#include "game/weapons/WeaponAura.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/AuraSlow.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr glm::vec4 kColor = Rgb(0xA45BFF);

// The zone and its look: a see-through violet field with a glowing rim, motes
// drifting up inside it, and more sent out at each hit.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* aura = levelObject.AddComponent<WeaponAura>();
    WeaponPrefabs::ApplyLevelValues(*aura, type, level);
    const float r = WeaponPrefabs::LevelValues(type, level).reach;
    aura->_mainCollider = WeaponPrefabs::HitZone(levelObject, r);
    GameObject* look = levelObject.runtime().CreateObject("AuraLook", &levelObject);
    WeaponPrefabs::Disc(*look, "Field", r, 0.04f, Rgb(0x8F3DFF, 0.5f));
    WeaponPrefabs::Ring(*look, "Rim", r, 0.07f, kColor, 28);
    aura->_pulse = WeaponPrefabs::Sparks(*look, "Motes", Rgb(0xC99BFF), 14);
    aura->_pulse->loop = true;
    aura->_pulse->rateOverTime = 12.0f;
    aura->_pulse->playOnEnable = true;
    aura->_pulse->emitRadius = r * 0.9f;
    aura->_pulse->speed = {0.4f, 1.2f};
    aura->_pulse->upwardBias = 0.95f;
    aura->_pulse->gravity = glm::vec3(0.0f);
    aura->_pulse->lifetime = {0.6f, 1.1f};
    aura->_pulse->maxParticles = 48;
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({.name = "aura", .build = Build});

}  // namespace

void WeaponAura::Init() {
    WeaponParent::Init();
    if (_mainCollider) _mainCollider->SetEnabled(true);
}

EnemyController* WeaponAura::EnemyIn(Collider& other) {
    GameObject& object = HitObject(other);
    return object.CompareTag("Enemy") ? object.GetComponent<EnemyController>() : nullptr;
}

bool WeaponAura::Slows(const EnemyController& enemy) const {
    const AuraSlow* record = AuraSlow::Of(enemy);
    return record && record->SlowedBy(this);
}

bool WeaponAura::InField(const Contact& contact) {
    const EnemyController* enemy = contact.enemy.get();
    const Collider* collider = contact.collider.get();
    if (!enemy || !collider || enemy->_dead || !enemy->isActiveAndEnabled()) return false;
    if (!collider->isActiveAndEnabled()) return false;
    const AuraSlow* record = AuraSlow::Of(*enemy);
    return record && record->life() == contact.life;
}

void WeaponAura::OnTriggerEnter(Collider& other) {
    EnemyController* enemy = EnemyIn(other);
    if (!enemy || enemy->_dead) return;
    _enemy = enemy;
    const bool known = std::any_of(_contacts.begin(), _contacts.end(),
                                   [&](const Contact& c) { return c.enemy.get() == enemy; });
    if (!known) {
        // The record is made here even without a slow: it tells this life from the next.
        if (slowEffect > 0.0f)
            AuraSlow::Apply(*enemy, this, slowEffect);
        else if (!AuraSlow::Of(*enemy))
            enemy->gameObject().AddComponent<AuraSlow>();
        _listEnemies.emplace_back(enemy);
    }
    _contacts.push_back({Ref<Collider>(&other), Ref<EnemyController>(enemy), AuraSlow::Of(*enemy)->life()});
}

void WeaponAura::OnTriggerExit(Collider& other) {
    for (std::size_t i = 0; i < _contacts.size(); ++i)
        if (_contacts[i].collider.get() == &other) {
            Leave(i, InField(_contacts[i]));
            return;
        }
}

void WeaponAura::Leave(std::size_t index, bool sameLife) {
    EnemyController* enemy = _contacts[index].enemy.get();
    _contacts.erase(_contacts.begin() + static_cast<std::ptrdiff_t>(index));
    if (!enemy) return;
    if (std::any_of(_contacts.begin(), _contacts.end(),
                    [&](const Contact& c) { return c.enemy.get() == enemy; }))
        return;
    // A reused enemy is another one: its speed was never this aura's to give back.
    if (sameLife) AuraSlow::Release(*enemy, this);
    std::erase_if(_listEnemies, [&](const Ref<EnemyController>& e) { return e.get() == enemy; });
}

void WeaponAura::DropGone() {
    for (std::size_t i = _contacts.size(); i-- > 0;) {
        const Contact& c = _contacts[i];
        if (InField(c)) continue;
        const AuraSlow* record = c.enemy ? AuraSlow::Of(*c.enemy) : nullptr;
        Leave(i, record && record->life() == c.life);
    }
    std::erase_if(_listEnemies, [](const Ref<EnemyController>& e) { return !e; });
}

void WeaponAura::UpdateLogic() {
    DropGone();
    elapsedTime += Time::deltaTime();
    // The timer keeps growing while the zone is empty: the first enemy in after a
    // quiet spell is hit on the next step.
    if (_listEnemies.empty() || elapsedTime <= EffectivePeriod()) return;
    elapsedTime = 0.0f;
    // Enemies the hit is expected to kill leave the list (on the zone's own damage,
    // before multipliers); the rest stay until their contact ends.
    std::vector<EnemyController*> drop;
    const std::vector<Ref<EnemyController>> inside = _listEnemies;  // a hit may end a contact
    for (const Ref<EnemyController>& ref : inside) {
        EnemyController* enemy = ref.get();
        if (!enemy) continue;
        _enemy = enemy;
        if (enemy->_curHealth - _damage < 0.0f) drop.push_back(enemy);
        HitEnemyOn(enemy->gameObject());
    }
    std::erase_if(_listEnemies, [&](const Ref<EnemyController>& e) {
        return !e || std::find(drop.begin(), drop.end(), e.get()) != drop.end();
    });
    if (_pulse) _pulse->Emit(14);
}

void WeaponAura::OnDisabled() {
    WeaponParent::OnDisabled();
    // No end of contact comes for a zone switched off: every slow it made is given back now.
    for (const Contact& c : _contacts)
        if (EnemyController* enemy = c.enemy.get()) {
            const AuraSlow* record = AuraSlow::Of(*enemy);
            if (record && record->life() == c.life) AuraSlow::Release(*enemy, this);
        }
    _contacts.clear();
    _listEnemies.clear();
}

}  // namespace wg
