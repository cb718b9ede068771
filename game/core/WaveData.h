#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/ContentRecord.h"
#include "game/core/EnemySO.h"

namespace wg {

using EnemyList = std::vector<EnemyRef>;

// One wave of a level. Compares by value; its list and its boss reference are
// held by reference, so copies (and clones) share them.
class WaveData : public ContentRecord {
public:
    // The longest wave the content may ask for, in seconds: the wave timer
    // counts down in 32-bit seconds, which lose a tick's worth of precision
    // far beyond it, and shows minutes and seconds.
    static constexpr std::int32_t kMaxDuration = 3600;

    std::int32_t duration = 0;
    std::int32_t maxEnemies = 0;
    float enemiesHealthMultiplier = 0.0f;
    float enemiesDamageMultiplier = 0.0f;
    float enemiesSpeedMultiplier = 0.0f;
    bool bossWave = false;
    EnemyRef bossData;
    std::shared_ptr<EnemyList> enemyData;

    std::type_index EqualityContract() const override { return typeid(WaveData); }
    const char* KindName() const override { return "WaveData"; }

    bool Equals(const ContentRecord* other) const override;
    virtual bool Equals(const WaveData* other) const;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
    std::unique_ptr<ContentRecord> Clone() const override { return std::make_unique<WaveData>(*this); }
};

inline bool operator==(const WaveData& a, const WaveData& b) {
    return a.Equals(&b);
}

}  // namespace wg

template <>
struct std::hash<wg::WaveData> {
    std::size_t operator()(const wg::WaveData& wave) const { return wave.GetHashCode(); }
};
