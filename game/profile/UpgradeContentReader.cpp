#include "game/profile/UpgradeContentReader.h"

namespace wg {

void UpgradeContentReader::ReadHeroData(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"heroData"}, "an object with the member \"heroData\"");
    const JsonNode node = document.Field("heroData");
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
    registry.Add<UpgradePerLevel>("upgradePerLevel", kId, record, node);
}

std::shared_ptr<const HeroData> UpgradeContentReader::FindHeroData(const GameContent& content) {
    return content.Find<HeroData>("heroData", kId);
}

std::shared_ptr<const UpgradePerLevel> UpgradeContentReader::FindUpgradePerLevel(const GameContent& content) {
    return content.Find<UpgradePerLevel>("upgradePerLevel", kId);
}

}  // namespace wg
