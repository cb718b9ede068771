#include "game/hero/PlayerMoveController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Ticker.h"
#include "game/hero/HeroModel.h"
#include "game/profile/HeroData.h"
#include "game/profile/ShopData.h"
#include "game/profile/StatFormula.h"
#include "game/profile/UpgradePerLevel.h"

namespace wg {

namespace {
// A hero placed without records takes new ones: base stats, no upgrades.
const HeroData kNoHeroData{};
const ShopData kNoShopData{};
const UpgradePerLevel kNoUpgrades{};
}  // namespace

void PlayerMoveController::OnCreated() {
    Instance = this;
    FindBody();
    _animatorController = GetComponentInChildren<Animator>();

    // The model gets a material of its own, so a hit flash tints only this hero.
    if (_meshObj)
        if (auto* model = _meshObj->GetComponentInChildren<HeroModel>(true)) {
            _tempMaterial = model->material();
            model->SetMaterial(&_tempMaterial);
        }

    ParamsInit();
    xpChange.Invoke();
    healthChange.Invoke();
    _noise = _camera ? &_camera->noise : nullptr;
    allowRegen = true;
}

void PlayerMoveController::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void PlayerMoveController::OnEnabled() {
    Ticker::OnTick += TickDelegate::Bind<PlayerMoveController, &PlayerMoveController::UpdateLogic>(this);
}

void PlayerMoveController::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<PlayerMoveController, &PlayerMoveController::UpdateLogic>(this);
}

void PlayerMoveController::ParamsInit() {
    if (!_heroData) _heroData = &kNoHeroData;
    if (!_shopData) _shopData = &kNoShopData;
    if (!_upgradesData) _upgradesData = &kNoUpgrades;
    const HeroData& base = *_heroData;
    const UpgradePerLevel& inc = *_upgradesData;
    const ShopData& owned = *_shopData;

    _level = 1.0f;
    _curXP = 0.0f;
    _maxXP = 50.0f;

    // Health and regeneration grow by their increments as they stand ("20 per level",
    // "0.3 HP/second per level"), whatever the base; the other stats by a share of it.
    _maxHealth =
        StatFormula::Added(base.heroMaxHealth, inc.MaxHealth, static_cast<float>(owned.heroMaxHealthLevel));
    _curHealth = _maxHealth;

    _regeneration = StatFormula::Added(base.heroRegenerate, inc.Regenerate,
                                       static_cast<float>(owned.heroRegenerateLevel));
    InitSpecificParam(_moveSpeed, base.heroSpeed, inc.Speed, static_cast<float>(owned.heroSpeedLevel));
    InitSpecificParam(_defence, base.heroDefence, inc.Defence, static_cast<float>(owned.heroDefenceLevel));
    InitSpecificParam(_coinCollectMultiplier, base.heroMultiplyCoinCollect, inc.MultiplyCoinCollect,
                      static_cast<float>(owned.heroMultiplyCoinCollectLevel));
    InitSpecificParam(_xpCollectMultiplier, base.heroMultiplyXpReceived, inc.MultiplyXpReceived,
                      static_cast<float>(owned.heroMultiplyXpReceivedLevel));

    _vamp = 0.0f;
    _critChance = 0.1f;
}

void PlayerMoveController::InitSpecificParam(float& stat, float heroSOParam, float upgradePerLevel,
                                             float level) {
    StatFormula::Apply(stat, heroSOParam, upgradePerLevel, level, *_upgradesData);
}

void PlayerMoveController::UpdateLogic() {
    if (_curHealth > 0.0f) Move();
    RegenBeat();
}

void PlayerMoveController::ChangeMaxHealth(float change) {
    _maxHealth += change;
    healthChange.Invoke();
}

// Waves change nothing of the hero: his stats, level and balances carry over.
void PlayerMoveController::NewWave() {}

void PlayerMoveController::MaxLevel() {
    maxLevel = true;
    getMaxLevel.Invoke();
}

}  // namespace wg
