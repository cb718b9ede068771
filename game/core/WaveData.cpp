/*
 * Compares, hashes and prints a wave by its fields. Equality and hash cover the same fields and
 * treat floats by the same rules, which keeps equal waves on equal hashes, as hashed containers
 * require.
 */
#include "game/core/WaveData.h"

#include "game/core/RecordFormat.h"

namespace wg {

bool WaveData::Equals(const ContentRecord* other) const {
    return Equals(dynamic_cast<const WaveData*>(other));
}

bool WaveData::Equals(const WaveData* other) const {
    using RecordFormat::SameFloat;
    if (other == this) return true;
    // The cast above also lets derived records through, so the kinds are compared as well;
    // otherwise a base wave could equal a derived one.
    if (other == nullptr || other->EqualityContract() != EqualityContract()) return false;
    // The boss and the enemy list compare by address, so two lists with the same contents count as
    // different unless they are the same object.
    return duration == other->duration && maxEnemies == other->maxEnemies &&
           SameFloat(enemiesHealthMultiplier, other->enemiesHealthMultiplier) &&
           SameFloat(enemiesDamageMultiplier, other->enemiesDamageMultiplier) &&
           SameFloat(enemiesSpeedMultiplier, other->enemiesSpeedMultiplier) && bossWave == other->bossWave &&
           bossData == other->bossData && enemyData == other->enemyData;
}

std::size_t WaveData::GetHashCode() const {
    using namespace RecordFormat;
    std::size_t seed = EqualityContract().hash_code();
    Combine(seed, std::hash<std::int32_t>{}(duration));
    Combine(seed, std::hash<std::int32_t>{}(maxEnemies));
    // HashFloat sends -0 and +0 to one value and every NaN to another, matching SameFloat; a plain
    // float hash would not promise that for NaN.
    Combine(seed, HashFloat(enemiesHealthMultiplier));
    Combine(seed, HashFloat(enemiesDamageMultiplier));
    Combine(seed, HashFloat(enemiesSpeedMultiplier));
    Combine(seed, std::hash<bool>{}(bossWave));
    Combine(seed, HashPointer(bossData));
    Combine(seed, HashPointer(enemyData));
    return seed;
}

std::string WaveData::ToString() const {
    using namespace RecordFormat;
    std::string text = KindName();
    text += " { duration = " + std::to_string(duration);
    text += ", maxEnemies = " + std::to_string(maxEnemies);
    text += ", enemiesHealthMultiplier = " + FormatFloat(enemiesHealthMultiplier);
    text += ", enemiesDamageMultiplier = " + FormatFloat(enemiesDamageMultiplier);
    text += ", enemiesSpeedMultiplier = " + FormatFloat(enemiesSpeedMultiplier);
    text += ", bossWave = " + FormatBool(bossWave);
    // An absent boss leaves the text after the equals sign empty.
    text += ", bossData = " + (bossData ? bossData->ToString() : std::string());
    // A list prints as a description of its type, not of its elements.
    text += ", enemyData = " + std::string(enemyData ? "List<EnemySO>" : "");
    text += " }";
    return text;
}

}  // namespace wg
