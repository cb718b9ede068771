#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace wg {

class Collider;
class ParticleSystem;
class Animator;
class VirtualCamera;
class HPSlider;
class MatchManager;
class Rigidbody;
class StickControl;
class WeaponParent;
class WeaponTypeParent;
struct HeroData;
struct ShakeNoise;
struct ShopData;
struct UpgradePerLevel;

// The hero: his stats, health, experience and match balances; he walks where
// the stick points, takes hits, picks things up and levels up. One per battle
// scene, reached through Instance.
class PlayerMoveController : public Component {
public:
    static inline PlayerMoveController* Instance = nullptr;

    const HeroData* _heroData = nullptr;
    const ShopData* _shopData = nullptr;
    const UpgradePerLevel* _upgradesData = nullptr;
    MatchManager* _matchManager = nullptr;
    StickControl* _joystick = nullptr;
    float _moveSpeed = 0.0f;
    // Added to _moveSpeed while a skill hurries the hero; kept apart so that stat
    // changes meanwhile (a passive item) survive its end.
    float _bonusSpeed = 0.0f;
    float _rotateSpeed = 10.0f;  // radians per second
    glm::vec3 _moveVector{0.0f};
    Animator* _animatorController = nullptr;
    bool _grounded = false;
    bool damagePause = false;  // the hit pause's own protection; others hold theirs with Protect
    Rigidbody* _rb = nullptr;
    bool _gravityBeforeDeath = false;     // restored by the revive
    std::vector<float> _levelUpsWaiting;  // levels whose choice could not open yet
    static inline Event<> healthChange;
    float _elapsedTime = 0.0f;
    Material _tempMaterial;
    GameObject* _meshObj = nullptr;
    Collider* _collider = nullptr;
    float _defence = 0.0f;
    float _curHealth = 0.0f;
    float _maxHealth = 100.0f;
    float _regeneration = 0.0f;
    float _regenTime = 0.0f;
    bool allowRegen = false;
    float _vamp = 0.0f;
    HPSlider* hpSlider = nullptr;
    float _curXP = 0.0f;
    float _maxXP = 50.0f;
    float _level = 1.0f;
    static inline Event<> xpChange;
    static inline Event<> levelUpChange;
    static inline Event<> getMaxLevel;
    ParticleSystem* _getXPPS = nullptr;
    GameObject* levelUpEffect = nullptr;
    float _xpCollectMultiplier = 1.0f;
    float _critChance = 0.1f;
    WeaponTypeParent* _baseWeapon = nullptr;
    WeaponParent* weaponParent = nullptr;
    VirtualCamera* _camera = nullptr;
    ShakeNoise* _noise = nullptr;
    RoutineId _shake = 0;  // the camera shake under way
    bool zoomed = false;
    float coins = 0.0f;
    std::int32_t gems = 0;
    static inline Event<> balance;
    ParticleSystem* _getCoin = nullptr;
    ParticleSystem* _getGem = nullptr;
    ParticleSystem* _getPotion = nullptr;
    float _coinCollectMultiplier = 1.0f;
    bool deadFromFall = false;
    bool maxLevel = false;

    // Set-up when created: references, own material, stats, first events.
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Per tick: movement while alive, then the regeneration beat.
    void UpdateLogic();

    // Stats changed from outside.
    void ChangeMaxHealth(float change);
    void NewWave();
    void MaxLevel();

    // Movement and camera.
    void BaseAttack();
    // The attack blend for a draw from 0.6 to 3.4: nearest whole number, ties to even.
    static int AttackBlend(float draw);
    Routine ZoomIn();
    Routine ZoomOut();
    Routine ZoomInOut();
    // Airborne check: nothing starts it.
    Routine FlyCheck();
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
    // Touching the level ground ends the airborne pose.
    void Grounded(GameObject& other);
    // The scene object on the other side of a contact.
    static GameObject* ContactObject(Collider& other);

    // The speed he walks at now: the stat and any bonus.
    float MoveSpeed() const { return _moveSpeed + _bonusSpeed; }

    // Protection from damage. Besides his own hit pause (damagePause), each holder (a
    // shield, a skill) raises and drops its own, so whichever ends first never ends
    // another's. A holder that is destroyed holding it lets go.
    void Protect(const Object& holder);
    void Unprotect(const Object& holder);
    bool IsProtected() const;
    bool IsProtectedBy(const Object& holder) const;
    // Health regained at once, up to the maximum; nothing for a hero who is down.
    void Heal(float amount);
    bool IsDown() const { return _curHealth <= 0.0f; }

    // Vitals. The enemy's contact form pushes `enemy` back; the skill-area form does not.
    void GetHit(glm::vec3 collision, glm::vec3 weapon, float force, float damage, Rigidbody* enemy);
    void GetHit(glm::vec3 collision, glm::vec3 weapon, float force, float damage);
    void Vamp(float damage);
    void Revive();
    // Opens the level-up choices of levels reached while the weapons were put
    // away (a gem that landed after his fall); the match calls it once the
    // weapons are back.
    void OpenWaitingLevelUps();

    // Pickups: a pickup with one of the four tags that touches the hero flies
    // into him and is credited on arrival.
    void OnTriggerEnter(Collider& other) override;
    // The four pickups' triggers and the level ground: nothing else reaches the hero's callbacks.
    const ContactInterest* contactInterest() const override;
    // The same for the pickup's scene object.
    void OnPickupContact(GameObject& other);
    // Starts the flight of a pickup; false when it is already flying.
    bool StartMagnit(GameObject& pickup);
    bool IsInFlight(const GameObject& pickup) const;
    void MagnitAllXP();
    // Shakes the camera at `strength` (the noise's gain), fading out over `seconds` of
    // game time; nothing when the player's settings turn shake off. A hit stops it.
    void ShakeCamera(float strength, float seconds);

private:
    friend struct PlayerMoveControllerAccess;

    void ParamsInit();
    void InitSpecificParam(float& stat, float heroSOParam, float upgradePerLevel, float level);

    void Move();

    void Hit(float damage, Rigidbody* enemy, const char* openPrefix, const char* closePrefix);
    void FlashHit();
    void Death();
    // Hands the death to the match's loss check.
    void ReportDeath();
    Routine DamagePause();
    Routine ShakeCor(float strength, float seconds);
    void RegenBeat();
    void Regenerate();
    // The physical side: body and collider found, made heavy and non-colliding
    // at death and light again on revive, the attacker pushed back.
    void FindBody();
    void SetBodyDead(bool dead);
    void PushBack(Rigidbody& enemy);

    Routine Magnit(GameObject* xp);
    void Arrive(GameObject& pickup);
    // The experience of `gems` gems (a merged gem holds several), each
    // counted as if it had landed alone.
    void GetXP(int gems = 1);
    Routine LevelUp();

    // Pickups now flying toward the hero, so none gets a second flight.
    std::vector<Ref<GameObject>> _inFlight;
    // Who protects him besides the hit pause, by life token.
    std::vector<std::pair<const Object*, std::weak_ptr<const void>>> _protectors;
};

}  // namespace wg
