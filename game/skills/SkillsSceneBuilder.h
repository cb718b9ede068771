#pragma once

namespace wg {

class GameContent;
class GameObject;
class MatchManager;
class PlayerMoveController;
class SkillController;
class UIManager;

// The skills' side of a battle scene: every hero's skill object (following the hero,
// so its zone is always round him) from content/skills.json, and the skill button
// with its radial loader on the match screen's canvas, wired to the match and its
// skill tutorial panel.
class SkillsSceneBuilder {
public:
    static SkillController* Build(GameObject& canvas, PlayerMoveController& hero, MatchManager& match,
                                  UIManager& ui, const GameContent& content);
};

}  // namespace wg
