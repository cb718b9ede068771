/*
 * Turns two JSON documents into typed records, the hero's base stats and the gain per upgrade
 * level, and finds them again later. Each reader checks the shape of its object, copies the fields
 * into a new record and adds it to the registry under a kind name and kId; the finders search the
 * content with the same pair. ReadUpgradePerLevel also compares the increments with basicModifier,
 * because StatFormula uses both to build one stat.
 */
#include "game/profile/UpgradeContentReader.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <utility>

namespace wg {

namespace {

// A number as a designer wrote it: 0.1, 1.1, 20.
std::string Number(float value) {
    // Six significant digits hide the float's rounding: 1.1f - 1 is about 0.10000002 and prints as
    // 0.1. The stream's default format also drops trailing zeros, so 20 prints as 20.
    std::ostringstream text;
    text << std::setprecision(6) << value;
    return text.str();
}

}  // namespace

void UpgradeContentReader::ReadHeroData(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"heroData"}, "an object with the member \"heroData\"");
    ReadBaseStats(document.Field("heroData"), registry);
}

void UpgradeContentReader::ReadBaseStats(const JsonNode& node, ContentRegistry& registry) {
    // These names and the reads below belong together: a new stat needs both, and the count in the
    // message changes with them.
    node.ExpectObject({"heroMaxHealth", "heroRegenerate", "heroSpeed", "heroDefence",
                       "heroMultiplyCoinCollect", "heroMultiplyXpReceived", "weapHitForce", "weapHitForceUp",
                       "weapMultiplRotation", "weapAttackSpeed", "weapDamage"},
                      "an object with the eleven base stats");
    auto record = std::make_shared<HeroData>();
    record->heroMaxHealth = node.Field("heroMaxHealth").PositiveFloat();
    record->heroRegenerate = node.Field("heroRegenerate").Float(0.0f);
    record->heroSpeed = node.Field("heroSpeed").PositiveFloat();
    record->heroDefence = node.Field("heroDefence").Float(0.0f);
    record->heroMultiplyCoinCollect = node.Field("heroMultiplyCoinCollect").Float(0.0f);
    record->heroMultiplyXpReceived = node.Field("heroMultiplyXpReceived").Float(0.0f);
    record->weapHitForce = node.Field("weapHitForce").Float(0.0f);
    record->weapHitForceUp = node.Field("weapHitForceUp").Float(0.0f);
    record->weapMultiplRotation = node.Field("weapMultiplRotation").Float(0.0f);
    record->weapAttackSpeed = node.Field("weapAttackSpeed").PositiveFloat();
    record->weapDamage = node.Field("weapDamage").Float(0.0f);
    registry.Add<HeroData>("heroData", kId, record, node);
}

void UpgradeContentReader::ReadUpgradePerLevel(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"upgradePerLevel"}, "an object with the member \"upgradePerLevel\"");
    const JsonNode node = document.Field("upgradePerLevel");
    node.ExpectObject(
        {"MaxHealth", "Regenerate", "Speed", "Defence", "MultiplyCoinCollect", "MultiplyXpReceived",
         "HitForce", "MultiplRotation", "AttackSpeed", "Damage", "basicModifier"},
        "an object with the ten increments and basicModifier");
    auto record = std::make_shared<UpgradePerLevel>();
    record->MaxHealth = node.Field("MaxHealth").Float(0.0f);
    record->Regenerate = node.Field("Regenerate").Float(0.0f);
    record->Speed = node.Field("Speed").Float(0.0f);
    record->Defence = node.Field("Defence").Float(0.0f);
    record->MultiplyCoinCollect = node.Field("MultiplyCoinCollect").Float(0.0f);
    record->MultiplyXpReceived = node.Field("MultiplyXpReceived").Float(0.0f);
    record->HitForce = node.Field("HitForce").Float(0.0f);
    record->MultiplRotation = node.Field("MultiplRotation").Float(0.0f);
    record->AttackSpeed = node.Field("AttackSpeed").Float(0.0f);
    record->Damage = node.Field("Damage").Float(0.0f);
    record->basicModifier = node.Field("basicModifier").PositiveFloat();
    // The shop promises the same gain at every level: the first level's factor must be
    // one more than the share each further level adds.
    const std::pair<const char*, float UpgradePerLevel::*> shares[] = {
        {"Speed", &UpgradePerLevel::Speed},
        {"Defence", &UpgradePerLevel::Defence},
        {"MultiplyCoinCollect", &UpgradePerLevel::MultiplyCoinCollect},
        {"MultiplyXpReceived", &UpgradePerLevel::MultiplyXpReceived},
        {"HitForce", &UpgradePerLevel::HitForce},
        {"MultiplRotation", &UpgradePerLevel::MultiplRotation},
        {"AttackSpeed", &UpgradePerLevel::AttackSpeed},
        {"Damage", &UpgradePerLevel::Damage}};
    // MaxHealth and Regenerate are not in the table because their upgrades add an amount to the
    // base, without basicModifier. For the others, basicModifier 1.1 with a share of 0.1 gives the
    // factors 1.1, 1.2 and 1.3 at levels 1 to 3. A share of 0.2 would give 1.1, 1.3 and 1.5: a
    // first step of 0.1, then steps of 0.2.
    for (const auto& [name, share] : shares) {
        const float first = record->basicModifier - 1.0f;
        const float off = (*record).*share - first;
        // An exact comparison would refuse good data, as 0.1f and 1.1f - 1 differ by about 2e-8.
        // Testing for the accepted range also sends a NaN on to Fail, since both comparisons are
        // then false.
        if (off <= 1e-4f && off >= -1e-4f) continue;
        node.Field(name).Fail("is " + Number((*record).*share) + ", while basicModifier " +
                                  Number(record->basicModifier) + " makes the first level add " +
                                  Number(first),
                              "basicModifier - 1 (" + Number(first) + "), so that every level adds the same");
    }
    registry.Add<UpgradePerLevel>("upgradePerLevel", kId, record, node);
}

// The kind name and kId must stay the same as in the Add call of ReadBaseStats, or the lookup
// misses the record.
std::shared_ptr<const HeroData> UpgradeContentReader::FindHeroData(const GameContent& content) {
    return content.Find<HeroData>("heroData", kId);
}

std::shared_ptr<const UpgradePerLevel> UpgradeContentReader::FindUpgradePerLevel(const GameContent& content) {
    return content.Find<UpgradePerLevel>("upgradePerLevel", kId);
}

}  // namespace wg
