/*
 * Brings up a chosen moment of a running battle by calling the match, the hero or the gem spawner
 * directly. Open first checks that there is a battle, then picks a branch by the screen's name; a
 * refusal returns false and fills why if it is given. The names tested here must stay in step with
 * kScreens.
 */
#include "game/autoplay/DevShortcuts.h"

#include "engine/core/Runtime.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/XPSpawner.h"
#include "game/match/MatchManager.h"
#include "game/ui/UIManager.h"

namespace wg::DevShortcuts {

bool Open(Runtime& runtime, std::string_view screen, std::string* why) {
    auto* match = runtime.FindObjectOfType<MatchManager>();
    PlayerMoveController* hero = PlayerMoveController::Instance;
    if (!match || !hero || !match->_uiManager) {
        if (why) *why = "no battle under way";
        return false;
    }
    if (screen == "pause") {
        match->_uiManager->MakePause();
    } else if (screen == "levelup") {
        XPSpawner* gems = XPSpawner::Instance;
        if (!gems) {
            if (why) *why = "the battle has no gems";
            return false;
        }
        // One gem more fills the bar: it flies in and the level comes as any other.
        hero->_curXP = hero->_maxXP - 1.0f;
        gems->SpawnXP(hero->transform());
        // back() on an empty list is undefined, so this check must come before the pickup below.
        if (gems->listXP.empty()) {
            if (why) *why = "no gem could be laid";
            return false;
        }
        hero->OnPickupContact(*gems->listXP.back());
    } else if (screen == "win") {
        match->Win();
    } else if (screen == "lose") {
        // Checked first so that a blow that protection may stop is not reported as done.
        if (hero->IsProtected()) {
            if (why) *why = "the hero is protected just now";
            return false;
        }
        const glm::vec3 at = hero->transform().position();
        hero->GetHit(at, at, 0.0f, 1e9f);
    } else if (screen == "boss") {
        // BossPart is called only from the Main stage, so asking twice cannot restart a fight that
        // has left it.
        if (match->_stage != MatchManager::Stage::Main) {
            if (why) *why = "the wave's timed stage is not under way";
            return false;
        }
        match->BossPart();
    } else {
        if (why) *why = "no screen called " + std::string(screen);
        return false;
    }
    return true;
}

}  // namespace wg::DevShortcuts
