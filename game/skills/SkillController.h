#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class Button;
class Image;
class MatchManager;
class ParticleSystem;
class SkillParent;
class UIManager;

// The skill button of the match screen: it uses the chosen hero's skill when it is
// ready, then locks while the radial loader empties over the reload time. The
// button, the Space key and the pad's South button press it; none of them reaches
// it under a screen that takes the input, and a hero who is down cannot use it. On a
// first play the skill tutorial comes up the first time the skill is ready, and the
// press that uses the skill closes it for good.
class SkillController : public Component {
public:
    Button* _skillButton = nullptr;
    Image* _loader = nullptr;  // 1 just after a use, 0 when the skill is ready
    Image* _icon = nullptr;    // shows the chosen skill's picture
    ParticleSystem* _skillSystem = nullptr;
    SkillParent* _skillAction = nullptr;
    bool _active = false;
    float _reloadTime = 10.0f;
    MatchManager* _matchManager = nullptr;
    UIManager* _uiManager = nullptr;
    bool tutorShown = false;
    int uses = 0;  // in this match
    // The heroes' skills at the position of each hero's id; a gap is null.
    std::vector<SkillParent*> skills;

    // The stored hero's id ("hero", 0 when none is stored).
    static int StoredHero();
    // That hero's skill; hero 0's when the id has none.
    SkillParent* ChosenSkill() const;
    // Whether a press now would use the skill.
    bool CanUse() const;
    bool ready() const { return _active; }
    float loaderFill() const;

    void OnEnabled() override;
    void OnFirstActive() override;
    void OnDisabled() override;

private:
    SkillParent* SkillOf(int hero) const;
    void ActivateSkill();
    void ActivateButton();
    Routine CorReload();
    // Waits for a moment the player can answer the tutorial (the hero up, the wave
    // in play, no screen over it), then shows it.
    Routine ShowTutorWhenUsable();
    bool SkillTutorialShowing() const;
    void SetLoader(float fill);
};

}  // namespace wg
