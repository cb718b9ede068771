/*
 * Plays the level-up choice of a battle from queue to pick. CreateScreenArray queues a level;
 * after a wait the screen opens, time stops and up to three cards are dealt from the pool,
 * _copiesWeapons. ChooseButton upgrades the offered copy, then either deals for the next queued
 * level or lets time run again. A copy leaves the pool at its third level, while _boughtWeapons
 * lists what the hero owns. The type list has to be filled before the manager is built, because
 * the copies are made from it during set-up.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponParent.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"
#include "support/DataFolderScope.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

struct WeaponsManagerTest : ::testing::Test, WeaponFixture {
    WeaponsList list;
    WeaponsManager* manager = nullptr;

    // The battle's manager with copies of these types, set up.
    void Start(std::initializer_list<std::pair<const char*, bool>> types) {
        // The flag ends up as the type's active field: true makes it a weapon, false a passive
        // item. The two kinds are dealt and shown by different rules.
        for (auto [id, active] : types) list.availableWeapons.push_back(Prototype(Kind(id, "melee", active)));
        manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
        // The copies are counted only after a frame has run, to give the manager its set-up.
        runner.Frames(1);
        ASSERT_EQ(manager->_copiesWeapons.size(), list.availableWeapons.size());
    }
    // Searches the pool only, so it gives null for an item that has reached its third level. A
    // test that needs such an item later must keep the pointer from before.
    WeaponTypeParent* CopyOf(const std::string& id) {
        for (WeaponTypeParent* t : manager->_copiesWeapons)
            if (t->id == id) return t;
        return nullptr;
    }
    // Queues a level-up and lets its 1 s wait pass.
    void LevelUp(float level) {
        manager->CreateScreenArray(level);
        // The wait is counted in game time; the frame after it lets the screen open before the
        // caller looks.
        runner.GameSeconds(1.0f);
        runner.Frames(1);
    }
    // In button order, with null for a card that has nothing to offer.
    std::vector<WeaponTypeParent*> Cards() const {
        return {manager->OfferedBy(manager->but1), manager->OfferedBy(manager->but2),
                manager->OfferedBy(manager->but3)};
    }
    WeaponPanel& Panel(Button* button) const { return *button->GetComponent<WeaponPanel>(); }
};

TEST_F(WeaponsManagerTest, CopiesFollowTheListOrderUnderTheManager) {
    Start({{"sword", true}, {"ring", false}, {"axe", true}});
    // The manager points at the list's own vector and keeps no second one, which is why an
    // unlocked weapon shows up in both.
    ASSERT_EQ(manager->_availWeapons, &list.availableWeapons);
    const char* ids[] = {"sword", "ring", "axe"};
    for (int i = 0; i < 3; ++i) {
        WeaponTypeParent* copy = manager->_copiesWeapons[static_cast<size_t>(i)];
        EXPECT_EQ(copy->id, ids[i]);
        // Each copy remembers the template it was made from.
        EXPECT_EQ(copy->source, list.availableWeapons[static_cast<size_t>(i)]);
        EXPECT_EQ(copy->gameObject().parent(), &manager->gameObject());
        EXPECT_EQ(copy->_level, 0);
    }
}

TEST_F(WeaponsManagerTest, FirstCardIsAlwaysTheWeaponAndTheOthersTwoDifferentPassives) {
    // The only weapon stands third in the list, so the first card cannot come out right just by
    // following list order.
    Start({{"ring", false}, {"boots", false}, {"sword", true}, {"amulet", false}});
    LevelUp(2);
    ASSERT_TRUE(manager->isChoiceOpen());
    // Cards are drawn at random and one good deal could be luck: an even draw from these four
    // would put the sword first one time in four. Sixty deals in a row rule that out.
    for (int draw = 0; draw < 60; ++draw) {
        const auto cards = Cards();
        ASSERT_NE(cards[0], nullptr);
        EXPECT_EQ(cards[0]->id, "sword");
        ASSERT_NE(cards[1], nullptr);
        ASSERT_NE(cards[2], nullptr);
        EXPECT_FALSE(cards[1]->active);
        EXPECT_FALSE(cards[2]->active);
        EXPECT_NE(cards[1], cards[2]);
        manager->Reroll();
    }
}

TEST_F(WeaponsManagerTest, APoolWithoutWeaponsDrawsTheFirstCardLikeTheOthers) {
    Start({{"ring", false}, {"boots", false}, {"amulet", false}});
    LevelUp(2);
    const auto cards = Cards();
    // The set folds duplicates together, so three different cards give size 3. Two items and one
    // null would give 3 as well, hence the separate check for null.
    const std::set<WeaponTypeParent*> distinct(cards.begin(), cards.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
}

TEST_F(WeaponsManagerTest, OpeningTheChoicePausesTheGameAndAChoiceUpgradesAndResumes) {
    Start({{"sword", true}, {"axe", true}, {"shield", true}});
    LevelUp(2);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Read before choosing, since the choice closes the screen and the test still needs to know
    // which copy was on the card.
    WeaponTypeParent* offered = manager->OfferedBy(manager->but2);
    ASSERT_NE(offered, nullptr);
    manager->ChooseButton(manager->but2);
    EXPECT_EQ(offered->_level, 1);
    EXPECT_EQ(manager->_boughtWeapons, std::vector<WeaponTypeParent*>{offered});
    EXPECT_FALSE(manager->isChoiceOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->levelUpsToShow.empty());
}

TEST_F(WeaponsManagerTest, TwoLevelUpsEndingInOneFrameAreShownOneAfterTheOther) {
    Start({{"sword", true}, {"axe", true}, {"shield", true}, {"ring", false}});
    // Both waits start at the same moment and so end together, yet only one choice may be open at
    // a time.
    manager->CreateScreenArray(2);
    manager->CreateScreenArray(3);
    runner.GameSeconds(1.0f);
    runner.Frames(1);
    // A level stays queued while its choice is on screen; it is removed when a card is taken, not
    // when the screen opens.
    ASSERT_EQ(manager->levelUpsToShow, (std::vector<float>{2, 3}));
    EXPECT_TRUE(manager->isChoiceOpen());

    manager->ChooseButton(manager->but1);
    EXPECT_TRUE(manager->isChoiceOpen());
    // Time must not start between two queued choices, or the battle would run on behind the open
    // screen.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(manager->levelUpsToShow, std::vector<float>{3});
    for (WeaponTypeParent* card : Cards()) EXPECT_NE(card, nullptr);  // new cards dealt

    manager->ChooseButton(manager->but3);
    EXPECT_FALSE(manager->isChoiceOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->levelUpsToShow.empty());
    int taken = 0;
    // Copies start at level 0, so the sum counts the picks, whether they fell on one item or two.
    // Two picks cannot bring an item to its third level, so none has left the pool and escaped the
    // sum.
    for (WeaponTypeParent* t : manager->_copiesWeapons) taken += t->_level;
    EXPECT_EQ(taken, 2);
}

TEST_F(WeaponsManagerTest, AnItemTakenAThirdTimeLeavesThePoolForGood) {
    Start({{"sword", true}, {"axe", true}, {"shield", true}, {"ring", false}, {"boots", false}});
    // Kept as a pointer because CopyOf no longer finds the axe after its third upgrade.
    WeaponTypeParent* axe = CopyOf("axe");
    for (int i = 0; i < 3; ++i) axe->Upgrade();
    EXPECT_EQ(std::count(manager->_copiesWeapons.begin(), manager->_copiesWeapons.end(), axe), 0);
    LevelUp(2);
    for (int draw = 0; draw < 40; ++draw) {
        for (WeaponTypeParent* card : Cards()) EXPECT_NE(card, axe);
        manager->Reroll();
    }
}

TEST_F(WeaponsManagerTest, CardsShowTheNextLevelWithStarsOrTheNewLabel) {
    Start({{"sword", true}, {"axe", true}, {"shield", true}});
    // Leaves the sword at level 1, the axe at 2 and the shield at 0, so the cards must show levels
    // 2, 3 and 1: one star, two stars and the new label. With three items for three cards, each of
    // them is dealt.
    CopyOf("sword")->Upgrade();
    CopyOf("axe")->Upgrade();
    CopyOf("axe")->Upgrade();
    // Three underscores in a description stand for a line break on the card. Record 0 is the one
    // shown, as the shield is not owned yet.
    CopyOf("shield")->weaponsLevels[0].Descr = "Up now and then.___Pushes back.";
    LevelUp(2);
    for (Button* button : {manager->but1, manager->but2, manager->but3}) {
        WeaponTypeParent* type = manager->OfferedBy(button);
        ASSERT_NE(type, nullptr);
        const WeaponPanel& panel = Panel(button);
        const int next = type->_level + 1;
        EXPECT_EQ(panel._name->text, type->id + " " + std::to_string(next));
        EXPECT_EQ(panel._newLabel->activeSelf(), next == 1) << type->id;
        EXPECT_EQ(panel._star1->activeSelf(), next >= 2) << type->id;
        EXPECT_EQ(panel._star2->activeSelf(), next >= 3) << type->id;
        if (type->id == "shield") {
            EXPECT_EQ(panel._descr->text, "Up now and then.\nPushes back.");
        }
    }
}

TEST_F(WeaponsManagerTest, OwnedRowShowsEachItemInItsKindsCellsAndStopsWhenTheyRunOut) {
    // One weapon more than the row has cells for.
    const std::vector<const char*> weapons = {"sword", "axe", "bow", "shield", "magic", "meteor", "blades"};
    // Ties the names above to the row's length: seven weapons for six cells. If kActiveCells
    // changes, this list has to change with it.
    ASSERT_EQ(weapons.size(), static_cast<size_t>(LevelUpScreen::kActiveCells) + 1);
    Start({{"sword", true},
           {"axe", true},
           {"bow", true},
           {"shield", true},
           {"magic", true},
           {"meteor", true},
           {"blades", true},
           {"ring", false}});
    // Bought before any weapon, yet it must land in the first passive cell and push no weapon
    // along: each kind counts its own cells.
    CopyOf("ring")->Upgrade();
    for (const char* id : weapons) CopyOf(id)->Upgrade();
    // A second level adds a star to the axe's cell and takes no further cell.
    CopyOf("axe")->Upgrade();
    LogCapture log;
    LevelUp(2);
    // The seventh weapon, the blades, finds no cell. That is logged once and the choice opens all
    // the same.
    EXPECT_EQ(log.Count("Error, too many weapons for cells;"), 1);
    EXPECT_TRUE(manager->isChoiceOpen());
    for (int i = 0; i < LevelUpScreen::kActiveCells; ++i) {
        const BoughtCell& cell = *manager->_boughtActives[static_cast<size_t>(i)]->GetComponent<BoughtCell>();
        EXPECT_TRUE(cell.image->gameObject().activeSelf());
        EXPECT_EQ(cell.image->picture.icon, Icon::Named(weapons[static_cast<size_t>(i)])) << weapons[i];
        EXPECT_TRUE(cell._star1->activeSelf());
        EXPECT_EQ(cell._star2->activeSelf(), i == 1);  // the axe is at level 2
        EXPECT_FALSE(cell._star3->activeSelf());
    }
    // The indices end up as the number of cells filled, six weapons and one passive item, without
    // counting the weapon that did not fit.
    EXPECT_EQ(manager->_actIndex, LevelUpScreen::kActiveCells);
    EXPECT_EQ(manager->_pasIndex, 1);
    const BoughtCell& ring = *manager->_boughtPassives[0]->GetComponent<BoughtCell>();
    EXPECT_TRUE(ring.image->gameObject().activeSelf());
    EXPECT_EQ(ring.image->picture.icon, Icon::Named("ring"));
    EXPECT_FALSE(manager->_boughtPassives[1]->GetComponent<BoughtCell>()->image->gameObject().activeSelf());
}

TEST_F(WeaponsManagerTest, APoolOfTwoLeavesTheThirdCardHiddenAndAnEmptyPoolOpensNothing) {
    Start({{"sword", true}, {"ring", false}});
    LevelUp(2);
    ASSERT_TRUE(manager->isChoiceOpen());
    EXPECT_NE(manager->OfferedBy(manager->but1), nullptr);
    EXPECT_NE(manager->OfferedBy(manager->but2), nullptr);
    EXPECT_EQ(manager->OfferedBy(manager->but3), nullptr);
    EXPECT_FALSE(manager->but3->gameObject().activeSelf());
    manager->ChooseButton(manager->but3);  // a hidden card takes nothing
    EXPECT_TRUE(manager->isChoiceOpen());
    manager->ChooseButton(manager->but1);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // With nothing to deal, no card could ever be clicked to end the pause. So the level-up is
    // dropped from the queue and time is never stopped.
    manager->_copiesWeapons.clear();
    LevelUp(3);
    EXPECT_FALSE(manager->isChoiceOpen());
    EXPECT_TRUE(manager->levelUpsToShow.empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WeaponsManagerTest, TakingTheLastItemOfThePoolClosesTheChoiceWithLevelUpsStillQueued) {
    Start({{"sword", true}});
    WeaponTypeParent* sword = CopyOf("sword");
    // Two upgrades leave the sword one level short of leaving the pool, so the first choice below
    // empties it while level 3 is still queued.
    sword->Upgrade();
    sword->Upgrade();
    manager->CreateScreenArray(2);
    manager->CreateScreenArray(3);
    runner.GameSeconds(1.0f);
    runner.Frames(1);
    ASSERT_TRUE(manager->isChoiceOpen());
    manager->ChooseButton(manager->but1);  // its third level: the pool is empty
    ASSERT_TRUE(manager->_copiesWeapons.empty());
    EXPECT_FALSE(manager->isChoiceOpen());
    // The second level-up is thrown away with the first, as there is no card left to show for it.
    EXPECT_TRUE(manager->levelUpsToShow.empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WeaponsManagerTest, UnlockedWeaponJoinsTheListForLaterBattlesOnly) {
    Start({{"sword", true}});
    WeaponTypeParent* axe = Prototype(Kind("axe", "axe"));
    manager->UnlockWeapon(axe);
    EXPECT_EQ(list.availableWeapons.back(), axe);
    EXPECT_EQ(manager->_availWeapons->back(), axe);
    // Copies are made when the battle is set up, so the axe gets none now and cannot be dealt
    // until a manager is built from the longer list.
    EXPECT_EQ(manager->_copiesWeapons.size(), 1u);
}

TEST_F(WeaponsManagerTest, RerollButtonDealsNewCardsOnlyForTenGems) {
    test::DataFolderScope data;
    ProfileStartup::Run();
    Start({{"sword", true},
           {"ring", false},
           {"boots", false},
           {"amulet", false},
           {"belt", false},
           {"cape", false}});
    LevelUp(2);
    ASSERT_TRUE(manager->isChoiceOpen());
    struct Case {
        int gems;
        bool dealt;
        int left;
    };
    // The price is ten gems: 9 is refused and stays 9, exactly 10 is enough and leaves 0, and 25
    // leaves 15.
    for (const Case c : {Case{9, false, 9}, Case{10, true, 0}, Case{25, true, 15}}) {
        // ChangeGems takes a difference, so the amount is worked out from what the case before
        // left: from 9 to 10 it adds 1, from 0 to 25 it adds 25.
        PrefsManager::ChangeGems(c.gems - PrefsManager::GetGems());
        // The refused case leaves this screen open, so it is closed here to let each case show its
        // own result.
        manager->_instGemsAdd->addGemsScreen->SetActive(false);
        // Mark the dealt cards so that any new deal shows, even one drawing the same types.
        manager->_buttonWeaponList.emplace_back(nullptr, nullptr);
        manager->_rerollGems->Click();
        // A new deal rebuilds the list and the null marker goes with it; if the marker is still
        // there, nothing was dealt.
        const bool dealt = std::none_of(manager->_buttonWeaponList.begin(), manager->_buttonWeaponList.end(),
                                        [](const auto& entry) { return entry.first == nullptr; });
        EXPECT_EQ(dealt, c.dealt) << c.gems;
        EXPECT_EQ(PrefsManager::GetGems(), c.left) << c.gems;
        EXPECT_EQ(manager->_instGemsAdd->addGemsScreen->activeSelf(), !c.dealt) << c.gems;
        EXPECT_TRUE(manager->isChoiceOpen());
        EXPECT_EQ(Cards()[0]->id, "sword");
        // A refused reroll keeps the marker, which has to go before the next case adds its own.
        if (!dealt) manager->_buttonWeaponList.pop_back();
    }
}

TEST_F(WeaponsManagerTest, ClickingACardTakesItsType) {
    Start({{"sword", true}, {"axe", true}, {"shield", true}});
    LevelUp(2);
    WeaponTypeParent* offered = manager->OfferedBy(manager->but3);
    ASSERT_NE(offered, nullptr);
    // Goes through the button's own click handler, where the other tests call ChooseButton
    // directly.
    manager->but3->Click();
    EXPECT_EQ(offered->_level, 1);
    EXPECT_FALSE(manager->isChoiceOpen());
}

TEST_F(WeaponsManagerTest, ABattleStartsFromNeutralMultipliers) {
    // The multipliers are static and outlive a battle, so they are set off neutral here to show
    // that building a new manager puts them back to 1.
    Modifiers::multiplDamage = 1.4f;  // a passive item of an earlier battle
    Modifiers::multiplAttackSpeed = 0.8f;
    Start({{"sword", true}});
    EXPECT_EQ(Modifiers::multiplDamage, 1.0f);
    EXPECT_EQ(Modifiers::multiplAttackSpeed, 1.0f);
}

TEST_F(WeaponsManagerTest, APoolDroppingToTwoStopsTheHerosLevellingAndOneOfThreeLeftDoesNot) {
    auto* hero = runner.runtime().CreateObject("Player")->AddComponent<PlayerMoveController>();
    Start({{"sword", true}, {"axe", true}, {"shield", true}, {"ring", false}});
    // CopyOf still finds the ring on the third pass, when it stands at level 2; that upgrade then
    // takes it out and the pool goes from four to three.
    for (int i = 0; i < 3; ++i) CopyOf("ring")->Upgrade();
    EXPECT_EQ(manager->_copiesWeapons.size(), 3u);
    EXPECT_FALSE(hero->maxLevel);  // three cards can still be dealt
    for (int i = 0; i < 3; ++i) CopyOf("axe")->Upgrade();
    EXPECT_EQ(manager->_copiesWeapons.size(), 2u);
    // The limit is the pool falling below the three cards of a full deal, not running empty.
    EXPECT_TRUE(hero->maxLevel);
}

TEST_F(WeaponsManagerTest, TheHerosStartingWeaponIsOwnedFromTheStartAndFollowsHim) {
    auto* hero = runner.runtime().CreateObject("Player")->AddComponent<PlayerMoveController>();
    hero->transform().SetPosition({5.0f, 0.0f, -2.0f});
    // Filled by hand instead of through Start, because the hero must be given a template from the
    // list before the manager is built.
    list.availableWeapons.push_back(Prototype(Kind("sword", "melee")));
    list.availableWeapons.push_back(Prototype(Kind("axe", "axe")));
    hero->_baseWeapon = list.availableWeapons[1];
    manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
    runner.Frames(1);
    WeaponTypeParent* axe = CopyOf("axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(hero->_baseWeapon, axe);  // the copy replaces the template
    EXPECT_TRUE(axe->isBaseWeapon);
    EXPECT_EQ(axe->_level, 1);
    EXPECT_EQ(manager->_boughtWeapons, std::vector<WeaponTypeParent*>{axe});
    EXPECT_EQ(manager->_copiesWeapons.size(), 2u);  // still offered for its levels 2 and 3
    // The hero's weapon is the component on the copy's first level object, the one that owning it
    // at level 1 switches on.
    EXPECT_EQ(hero->weaponParent, axe->level1->GetComponent<WeaponParent>());
    // Moved after set-up, so the copies have to follow him frame by frame. The sword, which he
    // does not own, must come along too.
    hero->transform().SetPosition({-3.0f, 0.0f, 4.0f});
    runner.Frames(1);
    for (WeaponTypeParent* copy : manager->_copiesWeapons)
        EXPECT_EQ(copy->transform().position(), glm::vec3(-3.0f, 0.0f, 4.0f)) << copy->id;
}

TEST_F(WeaponsManagerTest, TheFirstMatchShowsTheLevelUpTutorialAtTheHerosSecondLevelOnly) {
    auto* hero = runner.runtime().CreateObject("Player")->AddComponent<PlayerMoveController>();
    Start({{"sword", true}, {"axe", true}, {"shield", true}, {"ring", false}});
    // The match's two components, read here but not run: their object stays off.
    GameObject* match = runner.runtime().CreateObject("Match");
    match->SetActive(false);
    auto* matchManager = match->AddComponent<MatchManager>();
    auto* ui = match->AddComponent<UIManager>();
    ui->_tutorLevelUpScreen = runner.runtime().CreateObject("TutorLevelUp");
    ui->_tutorLevelUpScreen->SetActive(false);
    // Wired by hand, since the match object is off and its components do not run.
    manager->_matchManager = matchManager;
    manager->_uiManager = ui;

    struct Case {
        bool needTutor;
        float heroLevel;
        bool shown;
    };
    // Both conditions are needed: the tutorial is wanted and the hero is at level 2. The other two
    // cases each break one of them.
    for (const Case c : {Case{true, 2, true}, Case{true, 3, false}, Case{false, 2, false}}) {
        matchManager->needTutor = c.needTutor;
        // The hero's own level is set beside the queued one, so that the two agree as they would
        // in a battle.
        hero->_level = c.heroLevel;
        LevelUp(c.heroLevel);
        ASSERT_TRUE(manager->isChoiceOpen());
        EXPECT_EQ(ui->_tutorLevelUpScreen->activeSelf(), c.shown) << c.needTutor << " " << c.heroLevel;
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // Switched off by hand, so that a tutorial shown in one case cannot pass for one shown in
        // the next.
        ui->_tutorLevelUpScreen->SetActive(false);
        manager->ChooseButton(manager->but1);
        EXPECT_FALSE(manager->isChoiceOpen());
    }
}

}  // namespace
}  // namespace wg
