#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/ContentRecord.h"
#include "game/core/RecordRef.h"
#include "game/core/WaveData.h"

namespace wg {

using WaveList = std::vector<WaveData>;

// One level of a chapter. Compares by value; its wave list is held by
// reference, so copies (and clones) share it.
class LevelData : public ContentRecord {
public:
    std::int32_t maxReward = 0;
    std::shared_ptr<WaveList> waveData;
    // The weapon kind that completing the level makes available; may be absent.
    RecordRef weapUnlocked;

    std::type_index EqualityContract() const override { return typeid(LevelData); }
    const char* KindName() const override { return "LevelData"; }

    bool Equals(const ContentRecord* other) const override;
    virtual bool Equals(const LevelData* other) const;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
    std::unique_ptr<ContentRecord> Clone() const override { return std::make_unique<LevelData>(*this); }

    // The number of waves; 0 while the list is absent.
    int WaveCount() const { return waveData ? static_cast<int>(waveData->size()) : 0; }
};

inline bool operator==(const LevelData& a, const LevelData& b) {
    return a.Equals(&b);
}

}  // namespace wg

template <>
struct std::hash<wg::LevelData> {
    std::size_t operator()(const wg::LevelData& level) const { return level.GetHashCode(); }
};
