/*
 * Loads the profile before sharing its upgrade levels, since CopyLevelsFrom reads the record
 * CheckFile leaves in gameData.
 */
#include "game/profile/ProfileStartup.h"

#include "game/profile/JSONSaver.h"
#include "game/profile/ShopData.h"

namespace wg {

void ProfileStartup::Run() {
    JSONSaver::CheckFile();
    ShopData::Shared().CopyLevelsFrom(JSONSaver::gameData);
}

}  // namespace wg
