#pragma once

namespace wg {

// The currency of a price or a reward, with the values the stored records use.
enum class PriceType : int { Gems = 0, Coins = 1 };

}  // namespace wg
