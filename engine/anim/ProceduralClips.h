#pragma once

#include "engine/anim/AnimationClip.h"

namespace wg {

// Clips for models built from primitives, moving the standard parts (see RigPart).
// Events: walk "Step" at each footfall; attack "Hit" at the swing's strike; death
// "Dead" when down; revive "Revived" when up; boss skill "SkillStart" and "SkillEnd".
namespace ProceduralClips {

AnimationClip Idle(float length = 1.6f);
AnimationClip Walk(float length = 0.6f);
AnimationClip Attack(float length = 0.5f);
AnimationClip Hit(float length = 0.3f);
AnimationClip Death(float length = 0.7f);
AnimationClip Revive(float length = 0.8f);
AnimationClip BossSkill(float length = 1.5f);

}  // namespace ProceduralClips

}  // namespace wg
