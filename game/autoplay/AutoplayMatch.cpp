/*
 * Sets up a match or a menu session for an AutoPilot and turns the state it leaves into a report.
 * Run is the whole path: it makes a HeadlessRunner, calls Start, steps single frames until Over or
 * FrameLimit stops it, then calls Report. A host with its own frame loop can use the same pieces
 * separately. Scenes must be registered before one is loaded, and Report reads live objects, so
 * the runtime must still exist when it is called.
 */
#include "game/autoplay/AutoplayMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateHash.h"
#include "engine/core/Transform.h"
#include "engine/storage/SaveHealth.h"
#include "game/autoplay/AutoPilot.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchStats.h"
#include "game/profile/PrefsManager.h"
#include "game/replay/SimulationHash.h"
#include "game/scenes/SceneList.h"
#include "game/skills/SkillController.h"

namespace wg {

// One buffer serves twice: first for the fixed fields, then for each weapon entry, with every
// piece copied into the string before the buffer is written again. snprintf cuts off what does not
// fit, so a longer list of fixed fields needs a look at the size.
std::string AutoplayReport::ToJson() const {
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"result\": \"%s\", \"chapter\": %d, \"level\": %d, \"waves_won\": %d, \"kills\": %d, "
                  "\"coins\": %d, \"gems\": %d, \"hero_level\": %d, \"skills_used\": %d, \"revives\": %d, "
                  "\"most_alive\": %d, "
                  "\"game_seconds\": %.3f, \"ticks\": %llu, \"state_hash\": \"%016llx\", \"saved\": %s, "
                  "\"damage_by_weapon\": {",
                  result.c_str(), chapter, level, wavesWon, kills, coins, gems, heroLevel, skillsUsed,
                  revives, mostAlive, gameSeconds, static_cast<unsigned long long>(ticks),
                  static_cast<unsigned long long>(stateHash), saved ? "true" : "false");
    // The text so far ends inside the open damage_by_weapon object. The hash went in as a quoted
    // string of 16 hex digits because many JSON readers hold numbers as doubles, which cannot keep
    // all 64 bits.
    std::string json = text;
    // Weapon ids are content ids: letters, digits and underscores, nothing to escape.
    for (std::size_t i = 0; i < damageByWeapon.size(); ++i) {
        // The separator goes before every entry but the first, so the list has no trailing comma,
        // which JSON forbids.
        std::snprintf(text, sizeof text, "%s\"%s\": %.1f", i > 0 ? ", " : "", damageByWeapon[i].first.c_str(),
                      damageByWeapon[i].second);
        json += text;
    }
    // The first brace closes damage_by_weapon, the second the report itself; with no weapons this
    // leaves an empty object.
    return json + "}}";
}

void AutoplayMatch::ChooseLevel(int chapter, int level) {
    // The profile counts levels from 0: level 3 becomes index 2, and a level of 0 or less becomes
    // index 0.
    const int index = std::max(0, level - 1);
    if (chapter == 1) {
        // Each pass asks for one more level and reads the count again. If the count has not moved
        // the loop must stop, or a capped profile would keep it here for ever.
        while (PrefsManager::GetUnlockedLevelCharter1() < index) {
            const int before = PrefsManager::GetUnlockedLevelCharter1();
            PrefsManager::ChangeUnlockedLevel1(1);
            if (PrefsManager::GetUnlockedLevelCharter1() == before) break;  // the profile caps it
        }
        PrefsManager::ChangeChosenLevel1(index);
    } else {
        // Any chapter other than 1 comes here and uses the second chapter's own counters.
        while (PrefsManager::GetUnlockedLevelCharter2() < index) {
            const int before = PrefsManager::GetUnlockedLevelCharter2();
            PrefsManager::ChangeUnlockedLevel2(1);
            if (PrefsManager::GetUnlockedLevelCharter2() == before) break;
        }
        PrefsManager::ChangeChosenLevel2(index);
    }
}

AutoPilot* AutoplayMatch::Start(Runtime& runtime, std::shared_ptr<const GameContent> content,
                                const AutoplaySettings& settings, float answerDelay) {
    SceneList::Register(runtime, std::move(content));
    // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined when
    // its bounds cross. With three scenes registered, chapter 5 becomes scene 2.
    const int scene = std::clamp(settings.chapter, 1, std::max(1, runtime.sceneCount() - 1));
    // The choice is in the profile before the scene loads, so the match can start from it. Level 0
    // leaves the profile's own choice alone.
    if (settings.level > 0) ChooseLevel(scene, settings.level);
    runtime.LoadScene(scene);
    auto* pilot = runtime.CreateObject("AutoPilot")->AddComponent<AutoPilot>();
    pilot->answerDelay = answerDelay;
    pilot->offers = settings.offers;
    return pilot;
}

// The chapter and level in the settings are not applied here: they serve only as Report's fallback
// when no match is found.
AutoPilot* AutoplayMatch::StartFromMenu(Runtime& runtime, std::shared_ptr<const GameContent> content,
                                        const AutoplaySettings& settings, float answerDelay) {
    SceneList::Register(runtime, std::move(content));
    runtime.LoadScene(SceneList::kMenuScene);
    GameObject* object = runtime.CreateObject("AutoPilot");
    runtime.DontDestroyOnLoad(object);
    auto* pilot = object->AddComponent<AutoPilot>();
    pilot->answerDelay = answerDelay;
    pilot->offers = settings.offers;
    pilot->playsMenu = true;
    // The settings are copied into the callback, so the caller's may go away. The runtime is held
    // by reference and must outlive the pilot.
    pilot->onMatchOver = [&runtime, settings](AutoPilot& p) {
        p.lastReport = Report(runtime, p, settings, p.fixedSteps).ToJson();
    };
    return pilot;
}

AutoplayReport AutoplayMatch::Report(Runtime& runtime, const AutoPilot& pilot,
                                     const AutoplaySettings& settings, std::uint64_t ticks) {
    AutoplayReport report;
    // Anything neither won nor lost reads as a timeout, including a match still being played when
    // the report is taken.
    report.result = pilot.won() ? "win" : pilot.lost() ? "lose" : "timeout";
    report.chapter = std::clamp(settings.chapter, 1, std::max(1, runtime.sceneCount() - 1));
    report.level = std::max(settings.level, 1);  // the match, when there is one, says which it played
    report.wavesWon = pilot.wavesWon;
    report.mostAlive = pilot.mostAlive;
    report.gameSeconds = runtime.clock().gameTime;
    report.ticks = ticks;
    report.saved = SaveHealth::AllSaved();

    // Runs are compared by this hash, so changing what is added below changes the hash of every
    // run. Damage by weapon, waves won, most alive and the saved flag are reported but not added
    // here.
    StateHash hash;
    // The simulation's state, not the interface's: a recorded match (its replay's objects,
    // the WATCH REPLAY button) hashes as an unrecorded one does, in a window or a browser.
    hash.Add(SimulationHash::Total(runtime));
    if (const MatchManager* match = runtime.FindObjectOfType<MatchManager>(true)) {
        // The match counts chapters and levels from 0, the report from 1. These values replace the
        // ones taken from the settings.
        report.chapter = match->charter + 1;
        report.level = match->level + 1;
        report.revives = match->revives;
        hash.Add(match->_curWave);
        // The cast gives the stage a fixed width in the hash, whatever type underlies the enum.
        hash.Add(static_cast<std::int32_t>(match->_stage));
        hash.Add(match->_elapsedTime);
    }
    // Without a spawner, hero, stats or skill controller, the matching fields keep their defaults
    // and add nothing to the hash.
    if (const EnemySpawner* spawner = EnemySpawner::Instance) {
        report.kills = static_cast<int>(spawner->killedEnemy);
        hash.Add(spawner->curEnemy);
        hash.Add(spawner->killedEnemy);
    }
    if (const PlayerMoveController* hero = PlayerMoveController::Instance) {
        report.coins = static_cast<int>(hero->coins);
        report.gems = hero->gems;
        report.heroLevel = static_cast<int>(hero->_level);
        hash.Add(hero->transform().position());
        hash.Add(hero->_curHealth);
        hash.Add(hero->_curXP);
        hash.Add(hero->_level);
        hash.Add(hero->coins);
        hash.Add(hero->gems);
    }
    if (const MatchStats* stats = runtime.FindObjectOfType<MatchStats>(true)) {
        for (const WeaponDamage& weapon : stats->Summary().weapons)
            report.damageByWeapon.emplace_back(weapon.id, weapon.damage);
        // Pairs sort by their first member, so this gives the order by weapon id that the report
        // promises.
        std::sort(report.damageByWeapon.begin(), report.damageByWeapon.end());
    }
    if (const SkillController* skill = runtime.FindObjectOfType<SkillController>(true)) {
        report.skillsUsed = skill->uses;
        hash.Add(skill->uses);
    }
    hash.Add(report.result);
    hash.Add(pilot.cardsChosen);
    report.cards = pilot.cardsTaken;
    hash.Add(report.gameSeconds);
    hash.Add(ticks);
    report.stateHash = hash.value();
    return report;
}

// The limit is four times the frames that maxSeconds needs, plus 600, to leave room for frames in
// which game time stands still. For 600 seconds that is 36000 * 4 + 600 = 144600. A positive
// maxFrames can lower the limit but not raise it.
long long AutoplayMatch::FrameLimit(const AutoplaySettings& settings) {
    // Frames, not game time, bound the match too: a screen nobody answers would
    // otherwise hold game time still for ever.
    auto frameLimit = static_cast<long long>(std::ceil(settings.maxSeconds / kFrameSeconds)) * 4 + 600;
    if (settings.maxFrames > 0) frameLimit = std::min<long long>(frameLimit, settings.maxFrames);
    return frameLimit;
}

// A maxSeconds of 0 ends the run at once here, unlike the pilot's own maxSeconds, where 0 means no
// limit.
bool AutoplayMatch::Over(const Runtime& runtime, const AutoPilot& pilot, const AutoplaySettings& settings) {
    return pilot.finished() || runtime.clock().gameTime >= settings.maxSeconds;
}

AutoplayReport AutoplayMatch::Run(std::shared_ptr<const GameContent> content,
                                  const AutoplaySettings& settings) {
    HeadlessRunner runner(settings.seed, kFrameSeconds);
    Runtime& runtime = runner.runtime();
    // This must come before Start, so that whatever the caller attaches is there when the scene
    // loads.
    if (settings.prepare) settings.prepare(runtime);
    AutoPilot* pilot = Start(runtime, std::move(content), settings);
    const long long frameLimit = FrameLimit(settings);
    // Over is asked before each frame, so no frame runs after the one that decided the match.
    for (long long frame = 0; frame < frameLimit && !Over(runtime, *pilot, settings); ++frame)
        runner.Frames(1);
    // The report is built while the runner, and with it the runtime and the pilot, is still alive;
    // it is returned by value and outlasts them.
    return Report(runtime, *pilot, settings, pilot->fixedSteps);
}

}  // namespace wg
