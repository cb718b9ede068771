#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class MatchManager;
class Screen;
class ScreenStack;
class ScriptedStick;
class SkillController;
class WeaponsManager;

// Plays a match the way a player would, through the hero's stick and the
// screens: it keeps away from the nearest enemies and walks to gems lying
// about, goes at the last enemies of a wave and at the boss of a boss fight, and
// whatever screen is on top of the scene's stack it answers with that screen's
// default action (resume, dismiss, next wave...), taking at each level-up the
// card its own policy picks (the least grown item, a weapon before a passive
// one, and no new item of a sort whose cells are full). With no screen up it
// presses the skill button whenever the skill is ready, and while the skill
// keeps the hero from harm it goes at the enemies. A screen whose way on leaves
// the match ends its play: the match has been won or lost.
//
// Playing from the menu (playsMenu, on an object that outlives scene loads), it goes
// on where a player would: it answers the menu's screens the same way (the daily
// reward is claimed, a panel closed, the home panel's start pressed), plays each match
// to its end and presses the way back to the menu, taking up each new scene as it
// comes.
//
// A screen's paid offer (the revive on the lose screen) it declines unless told
// otherwise, so that a match's result does not depend on the gems in the profile.
class AutoPilot : public Component {
public:
    enum class Offers {
        Decline,  // goes on as a player who does not pay (back to the menu)
        Accept,   // pays once per showing when the profile holds the price
        Player,   // leaves a payable offer to the player: waits on its screen
    };

    // Seconds of real time each screen stays up before the pilot answers it, so
    // that a watcher can read it; 0 answers on the frame it opens. With a delay, a
    // screen still playing what it shows (the wave track) is given that time too.
    float answerDelay = 0.0f;
    Offers offers = Offers::Decline;
    // Called once per showing of a screen, on the frame before the pilot answers it
    // (or, for an offer left to the player, once it has waited its delay).
    std::function<void(const Screen&)> onScreenReady;
    // In a window: ends the program once the match is over (after a moment on
    // its last screen) or maxSeconds of game time have passed (0: no limit).
    bool quitWhenDone = false;
    float maxSeconds = 0.0f;
    // Plays from the menu, match after match; with matchesToPlay above 0 it rests in
    // the menu (and, with quitWhenDone, ends the program) once that many are over.
    bool playsMenu = false;
    int matchesToPlay = 0;
    int matchesPlayed = 0;
    // Called once as each match ends, before the way back to the menu is pressed.
    std::function<void(AutoPilot&)> onMatchOver;
    // The one-line report of the last match that ended, as onMatchOver wrote it.
    std::string lastReport;

    // What it has seen and done, for the report.
    int cardsChosen = 0;
    std::vector<std::string> cardsTaken;  // the id of each item whose card it took, in order
    int wavesWon = 0;
    int offersTaken = 0;
    std::uint64_t fixedSteps = 0;
    int mostAlive = 0;  // the most enemies alive at once in this match

    bool won() const { return _won; }
    bool lost() const { return _lost; }
    bool finished() const { return _won || _lost; }
    // Playing from the menu: every match asked for is over and it is back in the menu.
    bool resting() const;

    // What the pilot sees about the hero on one step.
    struct Surroundings {
        glm::vec3 hero{0.0f};
        std::vector<glm::vec3> enemies;
        struct Pickup {
            glm::vec3 at{0.0f};
            float worth = 1.0f;  // an experience gem is 1
        };
        std::vector<Pickup> pickups;
        // The enemy to go at (the boss of a boss fight, the last of a wave), if any.
        std::optional<glm::vec3> prey;
        float preyRange = 1.8f;  // a prey this near is in the swing's reach
        // Ground that hurts whoever stands on it (a boss's skill about to strike).
        struct Zone {
            glm::vec3 at{0.0f};
            float radius = 0.0f;
        };
        std::vector<Zone> keepOut;
        glm::vec2 heading{0.0f};  // the last deflection: a course is held rather than dithered over
        float clock = 0.0f;       // seconds of play; turns the walk when nothing is about
    };
    // The stick deflection (x right, y forward), at most 1 long. With enemies near it
    // takes, of sixteen headings, the one whose next stride leaves the fewest close
    // to him (the open side of a crowd), leaning towards the pickup most worth its
    // way, and always at full deflection: a hero who stands in a crowd is surrounded.
    // With a prey it closes in on it to weapon range and then circles it. With nothing
    // about it walks to the best pickup, or a slow circle when there is none. Ground to
    // keep out of outweighs all of these while he is on it or a stride from it.
    static glm::vec2 Steer(const Surroundings& around);
    // The card to take from the three offered (index 0..2), or -1 when none is offered.
    static int PickCard(const WeaponsManager& manager);

    void OnFirstActive() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    // Takes up the scene now loaded: its match (if any), screens, hero and level-up screen.
    void Bind();
    // Presses the skill button when the skill is ready.
    void UseSkill();
    // True once the screen has been up for answerDelay (and, with a delay, has shown
    // all it shows); then, one frame ahead of the answer, onScreenReady is called.
    bool Waited(Screen& screen);

    ScriptedStick* _stick = nullptr;
    Ref<MatchManager> _match;
    Ref<ScreenStack> _screens;
    Ref<SkillController> _skill;
    float _clock = 0.0f;
    glm::vec2 _heading{0.0f};
    const void* _waitingOn = nullptr;
    int _waitingShowing = 0;
    float _waited = 0.0f;
    bool _announced = false;
    bool _lastShown = false;  // the screen the match ended on has been shown
    // The showing of a screen whose offer was taken: its offer is not taken twice.
    const void* _offerTakenOn = nullptr;
    int _offerTakenShowing = 0;
    float _doneFor = 0.0f;
    bool _waveWon = false;
    bool _won = false;
    bool _lost = false;
};

}  // namespace wg
