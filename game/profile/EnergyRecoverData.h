#pragma once

#include <cstdint>

namespace wg {

// The moment from which energy regenerates: the last spend or the last regeneration
// step, in ticks of 100 ns since 0001-01-01 (UTC, so a change of daylight-saving time
// neither grants nor takes a unit). It is kept beside the energy in the stored
// settings, so quitting and relaunching neither refills energy at once nor loses the
// time that passed.
struct EnergyRecoverData {
    // The stored-settings key: the ticks in decimal.
    static constexpr const char* kKey = "energySpentTime";

    std::int64_t energySpentTime = 0;

    // The stored moment; when there is none, or it is not a number (a profile from
    // before it was kept, a hand edit), counting starts now and that is stored.
    static EnergyRecoverData Load();
    void Save() const;
};

}  // namespace wg
