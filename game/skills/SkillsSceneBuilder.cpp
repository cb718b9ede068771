/*
 * Puts together the skill button, its radial loader and the heroes' skill objects, and returns the
 * controller that ties them to the match and the interface. The controller's references and its
 * skills list are filled while the button is inactive, and activating the button is the last step.
 * Content supplies the skills, and the loader's starting fill comes from the one the controller
 * has chosen.
 */
#include "game/skills/SkillsSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/content/GameContent.h"
#include "game/hero/PlayerMoveController.h"
#include "game/skills/SkillContentReader.h"
#include "game/skills/SkillController.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillParent.h"
#include "game/skills/SkillPrefabs.h"
#include "game/ui/HudLayout.h"
#include "game/ui/HudWidget.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/TutorialScreen.h"
#include "game/weapons/ParentConstraint.h"

namespace wg {

namespace {

// A thumb-sized button in the lower right, clear of the health bar and the stick.
constexpr float kButtonSize = HudLayout::kSkillButton;
const glm::vec2 kButtonAt = HudLayout::kSkillAt;
// The loader darkens what is still reloading.
constexpr glm::vec4 kLoaderShade = Rgb(0x120F24, 0.75f);

}  // namespace

SkillController* SkillsSceneBuilder::Build(GameObject& canvas, PlayerMoveController& hero,
                                           MatchManager& match, UIManager& ui, const GameContent& content) {
    Runtime& runtime = canvas.runtime();
    // Built switched off and started once wired, whether or not a scene is loading.
    GameObject* button = UiFactory::MakeButton(canvas, "SkillButton",
                                               AnchoredBox({1.0f, 0.0f}, glm::vec2(kButtonSize), kButtonAt),
                                               "", UiStyle::kPanelLight, Icon::Named("magic"));
    button->SetActive(false);
    button->AddComponent<HudWidget>();
    auto* face = button->GetComponent<Image>();
    face->shape = ImageShape::Circle;
    face->borderWidth = 10.0f;
    face->borderColor = UiStyle::kYellow;
    GameObject* loader = UiFactory::MakeRect(*button, "Loader", FillParent());
    auto* shade = loader->AddComponent<Image>(kLoaderShade, ImageShape::Circle);
    // The loader covers the whole face of the button, so it must let presses through to it.
    shade->raycastTarget = false;
    shade->fillMethod = FillMethod::Radial360;
    shade->fillOrigin = FillOrigin::Top;

    auto* controller = button->AddComponent<SkillController>();
    controller->_skillButton = button->GetComponent<Button>();
    controller->_loader = shade;
    // Relies on the button's icon being its first child; the loader is added after it.
    controller->_icon = button->GetChild(0)->GetComponent<Image>();
    controller->_matchManager = &match;
    controller->_uiManager = &ui;

    GameObject* skills = runtime.CreateObject("Skills");
    // The skills follow the hero through the constraint while staying outside his hierarchy.
    skills->AddComponent<ParentConstraint>()->AddSource(hero.transform(), 1.0f);
    // Nulls are pushed too, so a position in the list is still a hero id: with skills for ids 0
    // and 2 alone the list is skill, null, skill. Without skills content it stays empty.
    if (auto data = SkillContentReader::Find(content))
        for (const auto& skill : data->byHero)
            controller->skills.push_back(skill ? SkillPrefabs::Make(*skills, *skill) : nullptr);

    // The scene's loader: empty when the chosen skill is ready at the start.
    const SkillParent* chosen = controller->ChosenSkill();
    // Comes after the list is filled, as the choice is made from it. A fill of 1 shades the whole
    // button, which is also what a missing skill gets.
    shade->SetFillAmount(chosen != nullptr && chosen->readyAtStart ? 0.0f : 1.0f);
    // Both the panel and its TutorialScreen are optional; where they exist, the skill button is
    // what dismisses the panel.
    if (ui._tutorSkillScreen != nullptr)
        if (auto* panel = ui._tutorSkillScreen->GetComponent<TutorialScreen>())
            panel->dismissedBy = controller->_skillButton;
    button->SetActive(true);
    return controller;
}

}  // namespace wg
