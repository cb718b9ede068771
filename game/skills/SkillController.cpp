#include "game/skills/SkillController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/profile/PrefsManager.h"
#include "game/skills/SkillParent.h"
#include "game/ui/UIManager.h"

namespace wg {

int SkillController::StoredHero() {
    return Settings::GetInt(PrefsManager::Keys::hero, 0);
}

SkillParent* SkillController::SkillOf(int hero) const {
    if (hero < 0 || hero >= static_cast<int>(skills.size())) return nullptr;
    return skills[static_cast<std::size_t>(hero)];
}

SkillParent* SkillController::ChosenSkill() const {
    // An id the skills do not know (an edited or older profile) plays hero 0's skill.
    SkillParent* own = SkillOf(StoredHero());
    return own ? own : SkillOf(0);
}

bool SkillController::CanUse() const {
    if (!_active || !_skillAction || !isActiveAndEnabled()) return false;
    const PlayerMoveController* hero = PlayerMoveController::Instance;
    if (hero == nullptr || hero->IsDown()) return false;
    // A screen that takes the input (pause, lose, the level-up choice) keeps the skill from firing.
    return !runtime().system<InputSystem>().controlsHeld();
}

float SkillController::loaderFill() const {
    return _loader ? _loader->fillAmount : 0.0f;
}

void SkillController::SetLoader(float fill) {
    if (_loader) _loader->SetFillAmount(fill);
}

void SkillController::OnEnabled() {
    // The skill is chosen before the reload starts: the reload time is the skill's own.
    _skillAction = ChosenSkill();
    if (_skillAction && !SkillOf(StoredHero()))
        Log::Warning("No skill for hero " + std::to_string(StoredHero()) + "; using hero 0's");
    if (_skillAction) {
        _reloadTime = _skillAction->reloadTime;
        _skillSystem = _skillAction->Effect();
        if (_icon) _icon->picture = Picture::Named(_skillAction->image);
    }
    StartRoutine(CorReload());
}

void SkillController::OnFirstActive() {
    if (_skillButton) _skillButton->onClick.AddListener(*this, [this] { ActivateSkill(); });
    runtime().system<InputSystem>().onActionRequested.AddListener(*this, [this] {
        if (isActiveAndEnabled()) ActivateSkill();
    });
}

void SkillController::OnDisabled() {
    // The reload under way is abandoned (its routine stops with the component); a
    // loader left part-way makes the next enabling reload in full.
    _active = false;
}

Routine SkillController::CorReload() {
    float remaining = _reloadTime;
    while (loaderFill() > 0.0f) {
        SetLoader(_reloadTime > 0.0f ? std::max(0.0f, remaining / _reloadTime) : 0.0f);
        remaining -= Time::deltaTime();
        co_await NextFrame{};
    }
    ActivateButton();
}

void SkillController::ActivateButton() {
    _active = true;
    if (!tutorShown && _matchManager && _matchManager->needTutor) StartRoutine(ShowTutorWhenUsable());
}

Routine SkillController::ShowTutorWhenUsable() {
    using Stage = MatchManager::Stage;
    while (true) {
        if (!_active || tutorShown) co_return;
        const Stage stage = _matchManager ? _matchManager->_stage : Stage::Main;
        const bool inPlay = stage == Stage::Main || stage == Stage::BossFight || stage == Stage::KillThem;
        if (inPlay && CanUse()) break;
        co_await NextFrame{};
    }
    if (_uiManager) _uiManager->ShowTutor(_uiManager->_tutorSkillScreen);
}

bool SkillController::SkillTutorialShowing() const {
    const GameObject* panel = _uiManager ? _uiManager->_tutorSkillScreen : nullptr;
    return panel != nullptr && panel->activeInHierarchy();
}

void SkillController::ActivateSkill() {
    if (!CanUse()) return;
    if (SkillTutorialShowing()) {
        _uiManager->DisactTutor(_uiManager->_tutorSkillScreen);
        tutorShown = true;
    }
    SetLoader(1.0f);
    _active = false;
    ++uses;
    // The use starts first: ending one still under way stops its effect, which must
    // not stop this one's.
    _skillAction->Action();
    if (_skillSystem) _skillSystem->Play();
    StartRoutine(CorReload());
}

}  // namespace wg
