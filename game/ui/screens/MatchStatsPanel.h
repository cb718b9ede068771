#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace wg {

class GameObject;
class Image;
class Label;
struct MatchSummary;

// The statistics of a result screen: time played, kills, coins and gems collected,
// the hero's level, and a small bar chart of the damage each weapon dealt, highest
// first, its longest bar for the weapon that dealt the most.
class MatchStatsPanel {
public:
    static constexpr int kChartRows = 5;
    static constexpr float kBarWidth = 360.0f;

    struct ChartRow {
        GameObject* row = nullptr;
        Image* icon = nullptr;
        Label* name = nullptr;
        Image* bar = nullptr;  // its fill is the weapon's share of the top damage
        Label* value = nullptr;
    };

    GameObject* root = nullptr;
    Label* time = nullptr;
    Label* kills = nullptr;
    Label* coins = nullptr;
    Label* gems = nullptr;
    Label* heroLevel = nullptr;
    std::vector<ChartRow> chart;
    Label* noDamage = nullptr;  // shown instead of the chart when no weapon struck

    // The panel under `parent`, 860 wide and 560 high.
    static MatchStatsPanel Build(GameObject& parent, const RectAnchoring& at);
    void Show(const MatchSummary& summary) const;
};

}  // namespace wg
