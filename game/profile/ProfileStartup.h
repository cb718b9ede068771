#pragma once

namespace wg {

// What the game does with the profile when it starts, before any scene:
// loads (or creates) the profile file, copies it into the stored settings,
// and fills the shared ShopData with the owned upgrade levels, so that a
// match played before the upgrade shop has opened uses them.
class ProfileStartup {
public:
    static void Run();
};

}  // namespace wg
