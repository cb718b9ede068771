/*
 * Reads the tables of passive items from the content, fits out their level objects and adds each
 * level's bonuses once. ReadTypeFields and ReadLevelFields check and pack the data, Build unpacks
 * it into a PassivesParent, Init adds the level's table row to the component's fields, and the
 * first OnEnabled spends those sums through ChangeParams. Init has to come before that first
 * enabling, because bonuses that arrive later are not spent.
 */
#include "game/weapons/PassivesParent.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundRegistry.h"
#include "game/content/JsonNode.h"
#include "game/content/LevelContentReader.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

// The columns of a table row, in order, and where each goes.
struct Column {
    const char* name;
    float PassiveChar::*row;
    float PassivesParent::*bonus;
};
// ReadRow and InitChars both walk this list, so a bonus added here is read and summed without
// further edits; ChangeParams names each bonus itself and needs its own line for it.
constexpr Column kColumns[] = {
    {"addedHealth", &PassiveChar::addedHealth, &PassivesParent::addedHealth},
    {"addedRegenerate", &PassiveChar::addedRegenerate, &PassivesParent::addedRegenerate},
    {"multiplDamage", &PassiveChar::multiplDamage, &PassivesParent::multiplDamage},
    {"multiplSpeed", &PassiveChar::multiplSpeed, &PassivesParent::multiplSpeed},
    {"multiplHitForce", &PassiveChar::multiplHitForce, &PassivesParent::multiplHitForce},
    {"multiplHitForceUp", &PassiveChar::multiplHitForceUp, &PassivesParent::multiplHitForceUp},
    {"multiplRotation", &PassiveChar::multiplRotation, &PassivesParent::multiplRotation},
    {"addedDefence", &PassiveChar::addedDefence, &PassivesParent::addedDefence},
    {"multiplyAttackSpeed", &PassiveChar::multiplyAttackSpeed, &PassivesParent::multiplyAttackSpeed},
    {"addedVamp", &PassiveChar::addedVamp, &PassivesParent::addedVamp},
    {"addedCrit", &PassiveChar::addedCrit, &PassivesParent::addedCrit},
};

struct PassiveLevelFields {
    std::string sound = "powerup";
};

PassiveChar ReadRow(const JsonNode& node) {
    std::vector<std::string_view> names;
    for (const Column& c : kColumns) names.push_back(c.name);
    node.ExpectObject(names, "a passive table row");
    PassiveChar row;
    bool adds = false;
    // A bonus left out adds nothing; a row must add something.
    for (const Column& c : kColumns) {
        const JsonNode value = node.Field(c.name);
        if (value.missing()) continue;
        row.*c.row = value.Float();
        adds = adds || row.*c.row != 0.0f;
    }
    // Negative bonuses count as adding something, while a row that spells out only zeros is
    // refused like an empty one.
    if (!adds) node.Fail("adds nothing", "a row with at least one bonus other than 0");
    return row;
}

// The type's own fields: its table and the colour of its effect.
struct PassiveTypeFields {
    std::shared_ptr<const PassiveItemSO> table;  // none: the level adds nothing
    glm::vec4 color{1.0f};
};

// The table is read once per type and shared as const, so the components of all three levels point
// to the same rows.
std::shared_ptr<const PassiveItemSO> ReadTable(const JsonNode& type) {
    const JsonNode table = type.Field("passiveTable");
    const std::string expected =
        "a list of 3 passive table rows, one per level (a passive item needs its table)";
    if (table.missing() || table.IsNull()) table.Fail(table.missing() ? "is missing" : "is null", expected);
    const auto rows = table.Items(0, "passive table rows");
    if (rows.size() != 3) table.Fail("has " + std::to_string(rows.size()) + " rows", expected);
    auto so = std::make_shared<PassiveItemSO>();
    so->id = type.Field("id").Id();
    for (const JsonNode& row : rows) so->passiveItemData.push_back(ReadRow(row));
    return so;
}

std::any ReadTypeFields(const JsonNode& type) {
    return PassiveTypeFields{ReadTable(type), LevelContentReader::ReadColor(type.Field("color"))};
}

std::any ReadLevelFields(const JsonNode& level) {
    const JsonNode sound = level.Field("sound");
    const std::string expected = "the name of one of the game's sounds, such as \"powerup\"";
    // The type is tested before the text is taken out below, so a number or a list is reported
    // with the expected form.
    if (sound.missing() || !sound.json().is_string())
        sound.Fail(sound.missing() ? "is missing" : "is " + JsonNode::Describe(sound.json()), expected);
    const std::string name = sound.json().get<std::string>();
    if (!SoundRegistry::Has(name))
        sound.Fail("names the sound \"" + name + "\", which the game does not have", expected);
    return PassiveLevelFields{name};
}

// The level's component with the item's table, and as child 0 the effect of
// taking it: motes rising round the hero in the item's colour.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* passive = levelObject.AddComponent<PassivesParent>();
    passive->level = static_cast<float>(level);
    // The packed value must be exactly the struct that ReadTypeFields returns; the level's sound
    // below pairs with ReadLevelFields in the same way.
    const auto fields = WeaponPrefabs::KindFields<PassiveTypeFields>(type.kindFields);
    passive->passivesItemSO = fields.table;
    const WeaponLevelData& values = WeaponPrefabs::LevelValues(type, level);
    passive->_takeAudio = WeaponPrefabs::KindFields<PassiveLevelFields>(values.kindFields).sound;
    ParticleSystem* effect = WeaponPrefabs::Sparks(levelObject, "Taken", fields.color, 36);
    effect->transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    effect->emitRadius = 1.2f;
    effect->speed = {1.5f, 3.5f};
    effect->lifetime = {0.5f, 0.9f};
    effect->upwardBias = 0.95f;
    // Without gravity the motes, sent almost straight up, keep rising until they fade.
    effect->gravity = glm::vec3(0.0f);
    passive->_effect = effect;
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "passive",
    .build = Build,
    .fields = {"sound"},
    .readFields = ReadLevelFields,
    .typeFields = {"passiveTable", "color"},
    .readTypeFields = ReadTypeFields,
    .passive = true,
});

}  // namespace

void PassivesParent::Init() {
    WeaponParent::Init();
    // The base found the level from this object's place among the type's children too.
    InitChars(static_cast<int>(level) - 1);
}

// Adds to the fields instead of setting them, so a second call would count the row twice. Level 1
// uses row 0; without a table, or with a row outside it, the fields stay as they are.
void PassivesParent::InitChars(int row) {
    if (!passivesItemSO || row < 0 || row >= static_cast<int>(passivesItemSO->passiveItemData.size())) return;
    const PassiveChar& c = passivesItemSO->passiveItemData[static_cast<size_t>(row)];
    for (const Column& column : kColumns) this->*column.bonus += c.*column.row;
}

void PassivesParent::OnEnabled() {
    // Looked up at every enabling, even when the bonuses are already on.
    player = PlayerMoveController::Instance;
    if (_applied) return;
    _applied = true;
    ChangeParams();
}

void PassivesParent::OnFirstActive() {
    // Once, when the level is taken (its effect is enabled by now, after this component).
    if (_effect) _effect->Play();
    if (AudioManager* audio = AudioManager::Instance) audio->PlayEffect(SoundRegistry::Get(_takeAudio));
}

void PassivesParent::ChangeParams() {
    if (PlayerMoveController* hero = player) {
        hero->ChangeMaxHealth(addedHealth);
        hero->_regeneration += addedRegenerate;
        // Speed compounds, as the percentage is taken from the current speed: two bonuses of 10
        // turn 5 into 5.5 and then 6.05.
        hero->_moveSpeed += hero->_moveSpeed * multiplSpeed / 100.0f;
        // Raised no further than kMostDefence, and never lowered by the cap.
        const float defence = hero->_defence + addedDefence / 100.0f;
        // From 0.85, a bonus of 10 would give 0.95 and is cut to 0.9; a negative bonus skips the
        // cap and is subtracted in full.
        hero->_defence =
            addedDefence > 0.0f ? std::max(hero->_defence, std::min(defence, kMostDefence)) : defence;
        hero->_vamp += addedVamp / 100.0f;
        hero->_critChance += addedCrit / 100.0f;
    }
    // These percentages add up on the starting 1 and do not compound: two bonuses of 10 give 1.2,
    // not 1.21. They apply even when there is no hero.
    Modifiers::multiplDamage += multiplDamage / 100.0f;
    Modifiers::multiplHitForce += multiplHitForce / 100.0f;
    Modifiers::multiplHitForceUp += multiplHitForceUp / 100.0f;
    Modifiers::multiplRotation += multiplRotation / 100.0f;
    const float attackSpeed = Modifiers::multiplAttackSpeed - multiplyAttackSpeed / 100.0f;
    // A lower multiplier means faster attacks, so the limit is a floor: from 0.3, a bonus of 20
    // would give 0.1 and stops at 0.25. A value already below the floor, say 0.2, stays there and
    // is not raised to it. A negative bonus slows the attacks without a limit.
    Modifiers::multiplAttackSpeed =
        multiplyAttackSpeed > 0.0f
            ? std::max(attackSpeed, std::min(Modifiers::multiplAttackSpeed, Modifiers::kLeastAttackSpeed))
            : attackSpeed;
}

}  // namespace wg
