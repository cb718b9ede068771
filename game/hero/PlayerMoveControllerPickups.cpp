#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/hero/HeroSounds.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/XPSpawner.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

constexpr float kFlightTime = 0.5f;

bool IsPickupTag(const GameObject& object) {
    return object.CompareTag("XP") || object.CompareTag("Coin") || object.CompareTag("Gem") ||
           object.CompareTag("Potion");
}

void PlayEffect(ParticleSystem* effect) {
    if (effect) effect->Play();
}

}  // namespace

bool PlayerMoveController::IsInFlight(const GameObject& pickup) const {
    return std::any_of(_inFlight.begin(), _inFlight.end(),
                       [&](const Ref<GameObject>& r) { return r.get() == &pickup; });
}

bool PlayerMoveController::StartMagnit(GameObject& pickup) {
    if (!IsPickupTag(pickup)) return false;
    // A second flight would credit the pickup twice, and a gem returned twice
    // would be handed out for two places at once.
    if (IsInFlight(pickup)) return false;
    _inFlight.emplace_back(&pickup);
    StartRoutine(Magnit(&pickup));
    return true;
}

void PlayerMoveController::MagnitAllXP() {
    if (!XPSpawner::Instance) return;
    // A copy: arrivals during the pull take gems out of the ground list.
    const std::vector<GameObject*> onGround = XPSpawner::Instance->listXP.ToVector();
    for (GameObject* xp : onGround)
        if (xp) StartMagnit(*xp);
}

Routine PlayerMoveController::Magnit(GameObject* xp) {
    // Leaves the in-flight list however the flight ends, also when the hero
    // is disabled and the routine is dropped.
    struct Landing {
        PlayerMoveController* hero;
        GameObject* pickup;
        ~Landing() {
            std::erase_if(hero->_inFlight, [&](const Ref<GameObject>& r) { return !r || r.get() == pickup; });
        }
    } landing{this, xp};

    Ref<GameObject> pickup(xp);
    float t = 0.0f;
    const glm::vec3 start = xp->transform().position();
    while (t < kFlightTime) {
        if (!pickup) co_return;
        glm::vec3 target = transform().position() - glm::vec3(0.0f, 0.5f, 0.0f);
        float k = std::min((2.0f * t) * (2.0f * t), 1.0f);
        pickup->transform().SetPosition(start + (target - start) * k);
        t += Time::deltaTime();
        co_await NextFrame{};
    }
    if (!pickup) co_return;
    pickup->transform().SetPosition(transform().position());
    Arrive(*pickup);
}

void PlayerMoveController::Arrive(GameObject& pickup) {
    if (pickup.CompareTag("XP")) {
        PlayEffect(_getXPPS);
        GetXP(XPSpawner::Instance ? XPSpawner::Instance->WorthOf(pickup) : 1);
        if (XPSpawner::Instance) XPSpawner::Instance->DespawnXP(&pickup);
    } else if (pickup.CompareTag("Coin")) {
        PlayEffect(_getCoin);
        coins += std::trunc(_coinCollectMultiplier * 10.0f);
        balance.Invoke();
        HeroSounds::Play(HeroSound::TakeSpecial);
        pickup.SetActive(false);
    } else if (pickup.CompareTag("Gem")) {
        PlayEffect(_getGem);
        gems += 1;
        balance.Invoke();
        pickup.SetActive(false);
        HeroSounds::Play(HeroSound::TakeSpecial);
    } else if (pickup.CompareTag("Potion")) {
        PlayEffect(_getPotion);
        // A potion does not raise the dead: health above 0 would set a fallen
        // hero walking again while the lose screen comes up.
        if (_curHealth > 0.0f) _curHealth = std::min(_maxHealth, _curHealth + 0.5f * _maxHealth);
        healthChange.Invoke();
        HeroSounds::Play(HeroSound::TakeSpecial);
        pickup.SetActive(false);
    }
}

void PlayerMoveController::GetXP(int gems) {
    HeroSounds::Play(HeroSound::TakeXP);
    for (int i = 0; i < gems; ++i) {
        _curXP += _xpCollectMultiplier * 15.0f;
        xpChange.Invoke();
        if (_curXP >= _maxXP) StartRoutine(LevelUp());
    }
}

Routine PlayerMoveController::LevelUp() {
    if (maxLevel) co_return;
    if (levelUpEffect) levelUpEffect->SetActive(true);
    HeroSounds::Play(HeroSound::LevelUp);

    const float oldLevel = _level;
    const float oldMax = _maxXP;
    _curXP = 0.0f;  // what lies past the threshold is lost
    _maxXP = oldMax + (oldLevel + 1.0f) * 25.0f;
    _level = oldLevel + 1.0f;
    levelUpChange.Invoke();

    if (WeaponsManager* manager = WeaponsManager::Instance) {
        // Put away while he is down: the choice waits for the revive instead of being lost.
        if (manager->isActiveAndEnabled())
            manager->StartRoutine(manager->ICreateScreenArray(_level));
        else
            _levelUpsWaiting.push_back(_level);
    }

    co_await WaitForSeconds{2.0f};
    if (levelUpEffect) levelUpEffect->SetActive(false);
}

void PlayerMoveController::OpenWaitingLevelUps() {
    WeaponsManager* manager = WeaponsManager::Instance;
    if (!manager || !manager->isActiveAndEnabled()) return;
    for (float level : std::exchange(_levelUpsWaiting, {}))
        manager->StartRoutine(manager->ICreateScreenArray(level));
}

const ContactInterest* PlayerMoveController::contactInterest() const {
    static const ContactInterest interest =
        ContactInterest()
            .On(ContactCallback::TriggerEnter, {"XP", "Coin", "Gem", "Potion"})
            .On(ContactCallback::CollisionEnter, {"LevelCollider"})
            .On(ContactCallback::CollisionStay, {"LevelCollider"});
    return &interest;
}

void PlayerMoveController::OnTriggerEnter(Collider& other) {
    if (GameObject* o = ContactObject(other)) OnPickupContact(*o);
}

void PlayerMoveController::OnPickupContact(GameObject& other) {
    StartMagnit(other);
}

}  // namespace wg
