/*
 * Gives a level value equality, a matching hash and a printable form; equality and hash use the
 * same fields, so equal levels hash alike.
 */
#include "game/core/LevelData.h"

#include <functional>

#include "game/core/RecordFormat.h"

namespace wg {

bool LevelData::Equals(const ContentRecord* other) const {
    // A record of an unrelated kind casts to null, which the overload below answers with false.
    return Equals(dynamic_cast<const LevelData*>(other));
}

bool LevelData::Equals(const LevelData* other) const {
    if (other == this) return true;
    if (other == nullptr || other->EqualityContract() != EqualityContract()) return false;
    // Wave lists match by address: two levels holding separately built lists differ even when the
    // waves are equal.
    return maxReward == other->maxReward && waveData == other->waveData &&
           weapUnlocked == other->weapUnlocked;
}

std::size_t LevelData::GetHashCode() const {
    using namespace RecordFormat;
    std::size_t seed = EqualityContract().hash_code();
    Combine(seed, std::hash<std::int32_t>{}(maxReward));
    Combine(seed, HashPointer(waveData));
    Combine(seed, std::hash<std::string>{}(weapUnlocked.kind()));
    Combine(seed, std::hash<std::string>{}(weapUnlocked.id()));
    return seed;
}

std::string LevelData::ToString() const {
    std::string text = KindName();
    text += " { maxReward = " + std::to_string(maxReward);
    text += ", waveData = " + std::string(waveData ? "List<WaveData>" : "");
    text += ", weapUnlocked = " + weapUnlocked.ToString();
    text += " }";
    return text;
}

}  // namespace wg
