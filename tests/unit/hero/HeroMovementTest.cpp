/*
 * Checks how a stick reading becomes steps, turning and animation, and with it the camera zoom,
 * the attack blend and the landing. The hero tests set a reading or a state on a HeroField, run a
 * number of steps and compare the result with speed times step length or with the progress of an
 * ease. The StickOnCanvas tests need no hero: they press and drag a VirtualJoystick in screen
 * pixels and follow its knob and the character it moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/hero/VirtualJoystick.h"
#include "game/replay/ReplayDesk.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::HeroField;

// Angle between two directions, from 0 to pi, without a sign. Rounding can push the dot product of
// two unit vectors a hair past 1, where acos gives NaN, hence the clamp. Neither vector may be
// zero.
float AngleRadians(glm::vec3 a, glm::vec3 b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// One stick reading and what it should do; goesIdle is looked at only when walks is false.
struct DeadZoneCase {
    float h, v;
    bool walks;
    bool goesIdle;  // neither walking nor idle: the animation keeps its state
};

TEST(HeroMovement, DeadZoneOnEachAxis) {
    const DeadZoneCase cases[] = {
        {0.09f, 0.0f, false, true},    // inside, and v at rest
        {0.0f, 0.0f, false, true},     //
        {0.05f, 0.05f, false, false},  // inside on both, neither at rest
        {0.1f, 0.0f, true, false},     // 0.1f is a hair above the double 0.1
        {-0.1f, 0.0f, true, false},    //
        {0.0f, 0.1f, true, false},     //
        {0.6f, 0.8f, true, false},     //
        {0.05f, -0.5f, true, false},   // one axis out is enough
        // The stick is read on the replay grid of 1/2048: 0.09995 reads as 205/2048, out.
        {0.09995f, 0.0f, true, false},
        {0.0997f, 0.0f, false, true},  // 204/2048, in
    };
    for (const DeadZoneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.h << ", " << c.v);
        HeroField field;
        field.heroData.heroSpeed = 4.0f;
        PlayerMoveController& hero = field.Make();
        Animator& animator = *hero.GetComponent<Animator>();
        // Values a fresh step would not leave by chance: Move still true means nobody cleared it,
        // and a speed of 7 means nobody wrote it.
        animator.SetBool("Move", true);
        animator.SetFloat("MoveSpeed", 7.0f);
        const glm::vec3 before = hero.transform().position();

        field.stick->Set(c.h, c.v);
        field.Steps(1);
        const glm::vec3 moved = hero.transform().position() - before;
        // Expected steps use the snapped reading: 0.6 is 1228.8 on the grid and becomes 1229/2048,
        // about 0.6001, which is too far from 0.6 for the float comparison.
        const glm::vec2 read = ReplayStick::Snap({c.h, c.v});
        if (c.walks) {
            EXPECT_FLOAT_EQ(moved.x, read.x * 4.0f * field.step());
            EXPECT_FLOAT_EQ(moved.z, read.y * 4.0f * field.step());
            EXPECT_TRUE(animator.GetBool("Move"));
            // The animation speed takes the larger axis, not the length: (0.6, 0.8) moves him at
            // about 4 but gives about 3.2 here.
            EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"),
                            std::max(std::abs(read.x), std::abs(read.y)) * 4.0f);
        } else {
            EXPECT_EQ(moved, glm::vec3(0.0f));
            // With (0.05, 0.05) he neither walks nor goes idle, so the true set above has to
            // survive.
            EXPECT_EQ(animator.GetBool("Move"), !c.goesIdle);
            EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 7.0f);
        }
    }
}

TEST(HeroMovement, StepLengthFollowsTheRawDeflection) {
    HeroField field;
    field.heroData.heroSpeed = 4.0f;
    PlayerMoveController& hero = field.Make();
    // A reading on the unit circle gives full speed; (1, 1) is not normalised.
    for (auto [h, v, factor] :
         {std::tuple{0.6f, 0.8f, 1.0f}, {1.0f, 1.0f, std::sqrt(2.0f)}, {0.5f, 0.0f, 0.5f}}) {
        const glm::vec3 before = hero.transform().position();
        field.stick->Set(h, v);
        field.Steps(1);
        EXPECT_NEAR(glm::length(hero.transform().position() - before), 4.0f * field.step() * factor, 1e-5f);
    }
}

TEST(HeroMovement, TurnsAtALimitedRateWhileStepsFollowTheStick) {
    HeroField field;
    field.heroData.heroSpeed = 4.0f;
    PlayerMoveController& hero = field.Make();
    // The largest turn of one step in radians, as _rotateSpeed is in radians per second.
    const float maxTurn = hero._rotateSpeed * field.step();
    ASSERT_NEAR(AngleRadians(hero.transform().forward(), axis::forward), 0.0f, 1e-5f);

    field.stick->Set(1.0f, 0.0f);
    field.Steps(1);
    EXPECT_NEAR(AngleRadians(hero.transform().forward(), axis::forward), maxTurn, 1e-4f);
    EXPECT_GT(hero.transform().position().x, 0.0f);  // the step goes where the stick points at once
    EXPECT_NEAR(hero.transform().position().z, 0.0f, 1e-6f);
    EXPECT_NEAR(hero.transform().forward().y, 0.0f, 1e-5f);

    // A quarter turn at 4 rad/s takes under 0.4 s.
    field.runner.GameSeconds(0.4f);
    EXPECT_NEAR(AngleRadians(hero.transform().forward(), axis::right), 0.0f, 1e-4f);
}

// Opposite directions have a zero cross product and so no single turning axis; normalising that
// would give NaN. Half a turn at 4 rad/s takes about 0.79 s, within the second allowed.
TEST(HeroMovement, TurnsAroundFromTheOppositeDirection) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    field.stick->Set(0.0f, -1.0f);
    field.Steps(1);
    const glm::vec3 f = hero.transform().forward();
    EXPECT_FALSE(std::isnan(f.x) || std::isnan(f.z));
    EXPECT_NEAR(AngleRadians(f, axis::forward), hero._rotateSpeed * field.step(), 1e-4f);
    field.runner.GameSeconds(1.0f);
    EXPECT_NEAR(AngleRadians(hero.transform().forward(), -axis::forward), 0.0f, 1e-4f);
}

TEST(HeroMovement, ADeadHeroStandsStill) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // Set by hand, so the death sequence that hides the stick never ran; the health alone has to
    // hold him in place.
    hero._curHealth = 0.0f;
    field.stick->Set(1.0f, 0.0f);
    field.Steps(10);
    EXPECT_EQ(hero.transform().position(), glm::vec3(0.0f));
}

TEST(HeroCameraZoom, IdleHeroEasesTheViewToFortyFourOneSequenceAtATime) {
    HeroField field;
    field.camera->lens.fieldOfView = 45.0f;
    PlayerMoveController& hero = field.Make();
    EXPECT_TRUE(hero.zoomed);
    // Half a second of one ease from 45: halfway. A new ease started on every
    // idle tick would restart from the current view and crawl.
    field.Steps(31);
    EXPECT_NEAR(field.camera->lens.fieldOfView, 44.5f, 0.05f);
    // Each ease stops a hair short; the next idle tick starts another from
    // there, until the view is 44 exactly and no more start.
    field.runner.GameSeconds(1.0f);
    EXPECT_NE(field.camera->lens.fieldOfView, 44.0f);
    field.runner.GameSeconds(6.0f);
    EXPECT_EQ(field.camera->lens.fieldOfView, 44.0f);
    EXPECT_FALSE(hero.zoomed);
}

TEST(HeroCameraZoom, AViewOfExactlyFortyFourStartsNoEase) {
    HeroField field;
    field.camera->lens.fieldOfView = 44.0f;
    PlayerMoveController& hero = field.Make();
    field.Steps(5);
    EXPECT_FALSE(hero.zoomed);
    EXPECT_EQ(field.camera->lens.fieldOfView, 44.0f);
}

TEST(HeroCameraZoom, ZoomOutKeepsTheCameraAndHoldsOffTheIdleEase) {
    HeroField field;
    field.camera->lens.fieldOfView = 44.0f;
    PlayerMoveController& hero = field.Make();
    // Moved to 40 after Make and with no step run here in between, so ZoomOut starts from 40.
    // After a second 42.5 is half the way to 45.
    field.camera->lens.fieldOfView = 40.0f;
    hero.StartRoutine(hero.ZoomOut());
    field.runner.GameSeconds(1.0f);
    EXPECT_NEAR(field.camera->lens.fieldOfView, 42.5f, 0.05f);
    field.runner.GameSeconds(3.0f);
    EXPECT_NEAR(field.camera->lens.fieldOfView, 45.0f, 0.05f);
    // He has stood idle all this time, yet the view rests at 45 instead of easing to 44, and
    // zoomed has stayed set.
    EXPECT_TRUE(hero.zoomed);
}

TEST(HeroCameraZoom, ZoomInOutNarrowsByHalfADegreeAndComesBack) {
    HeroField field;
    field.camera->lens.fieldOfView = 44.0f;
    PlayerMoveController& hero = field.Make();
    hero.StartRoutine(hero.ZoomInOut());
    float narrowest = 44.0f;
    // Steps run one at a time to catch the turning point; a single look at the end would find the
    // view back near 44 and miss the dip.
    for (int i = 0; i < 20; ++i) {
        field.Steps(1);
        narrowest = std::min(narrowest, field.camera->lens.fieldOfView);
    }
    EXPECT_NEAR(narrowest, 43.5f, 0.05f);
    EXPECT_GE(narrowest, 43.5f);
    EXPECT_NEAR(field.camera->lens.fieldOfView, 44.0f, 0.02f);
    EXPECT_FALSE(hero.zoomed);
}

TEST(HeroCameraZoom, StopsWithGameTime) {
    HeroField field;
    field.camera->lens.fieldOfView = 45.0f;
    field.Make();
    field.Steps(10);
    // Ten steps in, the ease from 45 is still under way, so a view that holds still shows the
    // freeze and not an ease that had ended.
    Time::SetTimeScale(0.0f);
    field.Steps(1);  // the write of the clock already advanced
    const float view = field.camera->lens.fieldOfView;
    field.Steps(30);
    EXPECT_EQ(field.camera->lens.fieldOfView, view);
    Time::SetTimeScale(1.0f);
}

// Ties go to the even neighbour: 1.5 and 2.5 both give 2, where rounding halves away from zero
// would make 2.5 a 3.
TEST(HeroAttack, BlendIsTheNearestWholeNumberWithTiesToEven) {
    const std::pair<float, int> cases[] = {{0.6f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2},
                                           {2.5f, 2}, {2.51f, 3}, {3.4f, 3}};
    for (auto [draw, blend] : cases) EXPECT_EQ(PlayerMoveController::AttackBlend(draw), blend) << draw;
}

TEST(HeroAttack, EveryAttackFiresTheTriggerWithABlendOfOneTwoOrThree) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();
    std::set<float> seen;
    int fired = 0;
    // Enough attacks for each blend to turn up by chance. No step runs in between, so the trigger
    // is reset by hand; left set, one early trigger would count for all later attacks.
    for (int i = 0; i < 300; ++i) {
        hero.BaseAttack();
        seen.insert(animator.GetFloat("AttackBlend"));
        fired += animator.IsTriggerSet("Attack");
        animator.ResetTrigger("Attack");
    }
    EXPECT_EQ(seen, (std::set<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(fired, 300);
}

TEST(HeroGround, OnlyTheLevelGroundEndsTheAirbornePose) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();
    animator.SetBool("Fly", true);

    GameObject* rock = field.Pickup("Untagged", {});
    // The rock comes first because _grounded would already be true after the ground.
    hero.Grounded(*rock);
    EXPECT_FALSE(hero._grounded);
    EXPECT_TRUE(animator.GetBool("Fly"));

    GameObject* ground = field.Pickup("LevelCollider", {});
    hero.Grounded(*ground);
    EXPECT_TRUE(hero._grounded);
    EXPECT_FALSE(animator.GetBool("Fly"));
}

TEST(HeroGround, LandingOnTheLevelGroundEndsTheAirbornePose) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    Animator& animator = *hero.GetComponent<Animator>();
    animator.SetBool("Fly", true);
    GameObject* ground = field.runner.runtime().CreateObject("Ground");
    ground->tag = "LevelCollider";
    // The box is 1 high, so its top lies at y = 0, where the hero should come to rest after
    // falling from 2.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>(glm::vec3(50, 1, 50));
    hero._rb->SetUseGravity(true);
    hero.transform().SetPosition({0, 2, 0});

    field.runner.GameSeconds(2.0f);
    EXPECT_TRUE(hero._grounded);
    EXPECT_FALSE(animator.GetBool("Fly"));
    EXPECT_NEAR(hero.transform().position().y, 0.0f, 0.1f);
}

// The stand-alone stick on a real canvas: a 200 × 200 base at the centre of a
// 1080 × 1920 screen, so its pivot is at (540, 960) in screen pixels.
struct StickOnCanvas : ::testing::Test {
    // At 1/64 s a frame, 16 frames are exactly a quarter second.
    HeadlessRunner runner{1, 1.0f / 64.0f};
    VirtualJoystick* stick = nullptr;
    RectTransform* knob = nullptr;
    GameObject* character = nullptr;

    void SetUp() override {
        Runtime& rt = runner.runtime();
        UiSystem& ui = rt.system<UiSystem>();
        ui.SetScreenSize({1080, 1920});
        GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
        RectAnchoring box;
        box.sizeDelta = {200, 200};
        GameObject* base = UiFactory::MakeRect(*canvas, "Base", box);
        RectAnchoring dot;
        dot.sizeDelta = {60, 60};
        knob = UiFactory::MakeRect(*base, "Knob", dot)->GetComponent<RectTransform>();
        character = rt.CreateObject("Walker");
        stick = base->AddComponent<VirtualJoystick>();
        stick->joystickBackground = base->GetComponent<RectTransform>();
        stick->joystickHandle = knob;
        stick->characterTransform = &character->transform();
        // The layout has to run before positions are read; the assertion then pins the centre from
        // which the tests measure their pointer positions.
        ui.Layout();
        ASSERT_EQ(stick->joystickBackground->screenPosition(), glm::vec2(540, 960));
    }
    float KnobRoll() const { return EulerFromQuat(knob->transform().localRotation()).z; }
};

TEST_F(StickOnCanvas, KnobRidesTheRimTowardThePointer) {
    // 30 pixels off centre already give the full direction and put the knob on the rim, at half
    // the base's width of 200; the distance of the pointer does not count.
    stick->PointerDown({540 + 30, 960});
    EXPECT_TRUE(stick->isJoystickPressed);
    EXPECT_EQ(stick->joystickDirection, glm::vec2(1, 0));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(100, 0));

    stick->PointerDrag({540, 960 + 500});
    EXPECT_NEAR(knob->anchoredPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition().y, 100.0f, 1e-4f);
    EXPECT_NEAR(KnobRoll(), 90.0f, 1e-3f);

    stick->PointerDrag({540 - 3, 960 - 4});
    EXPECT_NEAR(stick->joystickDirection.x, -0.6f, 1e-6f);
    EXPECT_NEAR(stick->joystickDirection.y, -0.8f, 1e-6f);

    stick->PointerUp();
    EXPECT_FALSE(stick->isJoystickPressed);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_NEAR(KnobRoll(), 0.0f, 1e-4f);
}

TEST_F(StickOnCanvas, WalksItsCharacterOneUnitASecondAndTurnsItAtMostHalfATurnASecond) {
    stick->PointerDown({540 + 100, 960});
    runner.GameSeconds(1.0f);
    EXPECT_NEAR(glm::length(character->transform().position()), 1.0f, 0.03f);
    // Yaw atan2(0, 1) = 0: already there, no turn.
    EXPECT_NEAR(AngleBetween(character->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f);

    stick->PointerDrag({540, 960 + 100});  // yaw 90
    runner.Frames(16);                     // a quarter second: at most 45 degrees
    // The limit is 180 degrees a second and one frame turns up to 2.8, so the tolerance of 0.5
    // would catch a single frame too many.
    EXPECT_NEAR(AngleBetween(character->transform().rotation(), glm::quat(1, 0, 0, 0)), 45.0f, 0.5f);
    runner.GameSeconds(1.0f);
    EXPECT_NEAR(AngleBetween(character->transform().rotation(), QuatFromEuler({0, 90, 0})), 0.0f, 0.01f);

    stick->PointerUp();
    const glm::vec3 at = character->transform().position();
    runner.Frames(10);
    EXPECT_EQ(character->transform().position(), at);
}

// Dividing by the zero length of a centre press would give NaN, so the direction has to stay zero.
// Its yaw is atan2(0, 0) = 0, and 60 degrees back take a third of a second.
TEST_F(StickOnCanvas, PressedAtTheCentreItStandsButTurnsToYawZero) {
    character->transform().SetRotation(QuatFromEuler({0, 60, 0}));
    stick->PointerDown({540, 960});
    EXPECT_EQ(stick->joystickDirection, glm::vec2(0, 0));
    runner.GameSeconds(1.0f);
    EXPECT_EQ(character->transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(AngleBetween(character->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.01f);
}

}  // namespace
}  // namespace wg
