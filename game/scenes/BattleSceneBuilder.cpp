/*
 * Assembles a whole battle in one call, mostly by handing a runtime to smaller builders and then
 * joining their results through pointer fields. The order carries the dependencies: the tape comes
 * first, the hero must exist before the terrain and the spawner that hang on him, and the match
 * object must exist before the HUD, skill and weapons that refer to it. The stored weapon unlocks
 * go into the catalog before it is handed on. Sounds for the buttons come last, when the screens
 * that hold them are built.
 */
#include "game/scenes/BattleSceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"
#include "game/content/GameContent.h"
#include "game/core/Ticker.h"
#include "game/enemies/DeathEffect.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/HitEffect.h"
#include "game/enemies/SpawnPoint.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchStats.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/PrefsManager.h"
#include "game/replay/MatchTape.h"
#include "game/scenes/MatchHudBuilder.h"
#include "game/skills/SkillController.h"
#include "game/skills/SkillsSceneBuilder.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"
#include "game/world/TerrainSceneBuilder.h"

namespace wg {

namespace {

constexpr int kBossTemplates = 3;

EnemySpawner* BuildSpawner(Runtime& runtime, const BattleSceneData& scene, GameObject& hero) {
    runtime.Instantiate(EnemyTemplates::HitBurst());
    runtime.Instantiate(EnemyTemplates::DeathBurst());
    runtime.Instantiate(EnemyTemplates::Feedback());

    // The fields below are set after AddComponent returns, so nothing that runs inside that call
    // can count on them. The match manager is joined even later, in Build, once the match object
    // exists.
    auto* spawner = runtime.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    spawner->pause = scene.spawnerPause;
    spawner->_poolParent = &runtime.CreateObject("EnemyPool")->transform();
    spawner->_enemyParent = EnemyTemplates::Enemy();
    // Fills three boss slots from a list of another length: with two types, slots 0, 1 and 2 take
    // types 0, 1 and 1. An empty list adds no boss, and that check also keeps size() - 1 from
    // wrapping around.
    for (int i = 0; i < kBossTemplates && !scene.bosses.empty(); ++i) {
        const std::size_t type = std::min<std::size_t>(static_cast<std::size_t>(i), scene.bosses.size() - 1);
        spawner->_bosses.push_back(EnemyTemplates::Boss(i, scene.bosses[type]));
    }
    // The spawn points travel with the hero over the endless field.
    GameObject* points = runtime.CreateObject("EnemySpawnPoints", &hero);
    for (std::size_t i = 0; i < scene.enemySpawnPoints.size(); ++i) {
        GameObject* point = runtime.CreateObject("EnemySpawnPoint " + std::to_string(i), points);
        // Local, since the scene gives offsets and the parent chain ends at the hero.
        point->transform().SetLocalPosition(scene.enemySpawnPoints[i]);
        spawner->_points.push_back(point->AddComponent<SpawnPoint>());
        // Enemies may be aimed at once they walk out of the area around their point.
        runtime.Instantiate(EnemyTemplates::SpawnArea(), point);
    }
    return spawner;
}

// Weapons unlocked by levels finished in earlier runs join the ones the content offers.
void AddStoredUnlocks(WeaponCatalog& catalog) {
    // A reference, so the additions land in the catalog's own list, which the weapons builder gets
    // later. The search keeps a weapon that is already offered from being listed twice, also if
    // this runs again on the same catalog.
    std::vector<WeaponTypeParent*>& available = catalog.weaponsList().availableWeapons;
    for (const auto& weapon : catalog.prototypes())
        if (PrefsManager::IsWeaponUnlocked(weapon->id) &&
            std::find(available.begin(), available.end(), weapon.get()) == available.end())
            available.push_back(weapon.get());
}

}  // namespace

void BattleSceneBuilder::Build(Runtime& runtime, const BattleSceneData& scene,
                               const std::shared_ptr<const GameContent>& content) {
    MatchTape::AddTo(runtime);  // first, to note the match's start before anything of it wakes
    runtime.CreateObject("Ticker")->AddComponent<Ticker>();

    WeaponCatalog& catalog = WeaponCatalog::For(content);
    // Done before the catalog goes to the hero and weapons builders, so that both work with the
    // completed list.
    AddStoredUnlocks(catalog);
    PlayerMoveController* hero = HeroSceneBuilder::Build(runtime, *content, &catalog);
    TerrainSceneBuilder::Build(runtime, scene.charter, &hero->gameObject(), scene.heroSpawnPoints);
    EnemySpawner* spawner = BuildSpawner(runtime, scene, hero->gameObject());
    HeroSceneBuilder::BuildBonuses(runtime, *spawner);
    AudioManager* audio = AudioManager::Create(runtime);

    GameObject* match = runtime.CreateObject("Match");
    auto* matchManager = match->AddComponent<MatchManager>();
    auto* ui = match->AddComponent<UIManager>();
    match->AddComponent<MatchStats>();
    auto* gems = match->AddComponent<InstGemsAdd>();
    hero->_matchManager = matchManager;
    spawner->matchManager = matchManager;
    matchManager->_charterData = scene.charterData;
    matchManager->level = scene.level;
    matchManager->charter = scene.charter;
    // Counts the battle scenes registered in the content, so a new chapter in the data is counted
    // without a change here.
    ui->_charters = static_cast<int>(content->registry().Ids("battleScene").size());
    GameObject* heroPoints = runtime.CreateObject("HeroSpawnPoints");
    for (std::size_t i = 0; i < scene.heroSpawnPoints.size(); ++i) {
        GameObject* point = runtime.CreateObject("HeroSpawnPoint " + std::to_string(i), heroPoints);
        // A plain position, unlike the enemies' points: the parent here has no tie to the hero and
        // stays where it is.
        point->transform().SetPosition(scene.heroSpawnPoints[i]);
        matchManager->heroSpawnPoints.emplace_back(point);
    }

    GameObject* canvas = UiFactory::MakeCanvas(runtime, "Canvas");
    // The controls and bars keep clear of a notch and rounded corners.
    GameObject* hud = UiFactory::MakeRect(*canvas, "SafeArea", FillParent());
    // This layer is made before the match's screens, so that they are laid over the controls it
    // holds.
    hud->GetComponent<RectTransform>()->safeArea = true;
    HeroSceneBuilder::BuildHud(*hud, *hero);
    MatchHudBuilder::Build(*canvas, *ui);
    SkillController* skill = SkillsSceneBuilder::Build(*hud, *hero, *matchManager, *ui, *content);

    WeaponsManager* weapons = WeaponsSceneBuilder::Build(runtime, canvas, &catalog.weaponsList());
    weapons->_matchManager = matchManager;
    weapons->_uiManager = ui;
    // The level-up screen is made by the weapons builder, so the UIManager can get it only after
    // that step, not with its other screens.
    ui->_updateScreen = weapons->chooseScreen;
    // Paying for a revive or a heal opens the same get-gems screen as a reroll.
    gems->addGemsScreen = weapons->GetComponent<InstGemsAdd>()->addGemsScreen;
    SaveNotice::Build(*canvas);  // last, over every screen

    // Every button of the match's screens taps, but the skill's, which has its own sound.
    for (GameObject* root : {canvas, runtime.Find("TutorialCanvas")})
        if (root) audio->AddTapButtons(*root, skill ? skill->_skillButton : nullptr);
}

}  // namespace wg
