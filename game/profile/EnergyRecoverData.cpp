/*
 * Keeps the moment as decimal text in the stored settings; a load that cannot use the text stores
 * the present moment in its place.
 */
#include "game/profile/EnergyRecoverData.h"

#include <charconv>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace wg {

EnergyRecoverData EnergyRecoverData::Load() {
    const std::string text = Settings::GetString(kKey, "");
    EnergyRecoverData data;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, data.energySpentTime);
    // The whole text must be a number: "12x" stops early and is refused, and the 12 already read
    // is overwritten below.
    if (text.empty() || error != std::errc() || stop != end || data.energySpentTime < 0) {
        if (!text.empty())
            Log::Warning("The energy time \"" + text + "\" is not a moment; counting from now");
        data.energySpentTime = DateTime::UtcNow().Ticks();
        data.Save();
    }
    return data;
}

void EnergyRecoverData::Save() const {
    Settings::SetString(kKey, std::to_string(energySpentTime));
}

}  // namespace wg
