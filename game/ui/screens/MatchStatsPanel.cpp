/*
 * Builds a block of match figures with a damage chart below, and fills it from a match summary.
 * Build creates every widget once, with the chart rows hidden; Show then rewrites texts and
 * switches rows on or off, so it can run again with another summary. The panel is a plain value
 * holding pointers, so a copy refers to the same widgets, and Show can be const while it changes
 * them. The chart takes the first weapon's damage as its full length, so the summary must list the
 * highest damage first.
 */
#include "game/ui/screens/MatchStatsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/match/MatchManager.h"
#include "game/match/MatchStats.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

// Returns the number's label and not the row, since the label is what Show changes. The text
// starts at 84, past the 64 wide icon and a gap of 20.
Label* Stat(GameObject& parent, const std::string& name, const char* icon, glm::vec2 at) {
    GameObject* row = UiFactory::MakeRect(parent, name, AnchoredBox({0.0f, 1.0f}, {400.0f, 76.0f}, at));
    UiFactory::MakeImage(*row, "Icon", AnchoredBox({0.0f, 0.5f}, {64.0f, 64.0f}), Picture::Named(icon));
    return Text(*row, "Text", AnchoredBox({0.0f, 0.5f}, {310.0f, 76.0f}, {84.0f, 0.0f}), "0",
                UiStyle::kFontBody * 1.1f, TextAlign::MiddleLeft);
}

}  // namespace

MatchStatsPanel MatchStatsPanel::Build(GameObject& parent, const RectAnchoring& at) {
    MatchStatsPanel panel;
    panel.root = UiFactory::MakePanel(parent, "Stats", at, UiStyle::kShadow, 20.0f);
    GameObject& root = *panel.root;
    // Two columns start at 30 and 450; with rows 400 wide that leaves 20 between them. Lines are
    // 80 apart for a height of 76.
    panel.time = Stat(root, "Time", "clock", {30.0f, -16.0f});
    panel.kills = Stat(root, "Kills", "skull", {450.0f, -16.0f});
    panel.coins = Stat(root, "Coins", "coin", {30.0f, -96.0f});
    panel.gems = Stat(root, "Gems", "gem", {450.0f, -96.0f});
    panel.heroLevel = Stat(root, "HeroLevel", "xp", {30.0f, -176.0f});

    Text(root, "DamageTitle", AnchoredBox({0.0f, 1.0f}, {400.0f, 56.0f}, {30.0f, -262.0f}), "DAMAGE",
         UiStyle::kFontBody * 0.9f, TextAlign::MiddleLeft, UiStyle::kYellow);
    for (int i = 0; i < kChartRows; ++i) {
        ChartRow row;
        // Rows are 52 high and 56 apart: the first is at -322, the second at -378.
        row.row = UiFactory::MakeRect(
            root, "Weapon " + std::to_string(i + 1),
            AnchoredBox({0.0f, 1.0f}, {800.0f, 52.0f}, {30.0f, -322.0f - static_cast<float>(i) * 56.0f}));
        row.icon =
            UiFactory::MakeImage(*row.row, "Icon", AnchoredBox({0.0f, 0.5f}, {48.0f, 48.0f}), Picture{})
                ->GetComponent<Image>();
        row.name = Text(*row.row, "Name", AnchoredBox({0.0f, 0.5f}, {210.0f, 52.0f}, {60.0f, 0.0f}), "",
                        UiStyle::kFontBody * 0.8f, TextAlign::MiddleLeft);
        row.name->autoShrink = true;
        // The back and the bar share one box, and the bar is made second to lie on top. As its
        // fill shrinks towards the left, the back shows through on the right.
        UiFactory::MakePanel(*row.row, "BarBack",
                             AnchoredBox({0.0f, 0.5f}, {kBarWidth, 30.0f}, {280.0f, 0.0f}), UiStyle::kBarBack,
                             10.0f);
        GameObject* bar = UiFactory::MakePanel(*row.row, "Bar",
                                               AnchoredBox({0.0f, 0.5f}, {kBarWidth, 30.0f}, {280.0f, 0.0f}),
                                               UiStyle::kYellow, 10.0f);
        row.bar = bar->GetComponent<Image>();
        row.bar->shadowColor = glm::vec4(0.0f);
        row.bar->fillMethod = FillMethod::Horizontal;
        row.bar->fillOrigin = FillOrigin::Left;
        row.value = Text(*row.row, "Value", AnchoredBox({1.0f, 0.5f}, {150.0f, 52.0f}), "",
                         UiStyle::kFontBody * 0.8f, TextAlign::MiddleRight);
        // Stays hidden until Show finds a weapon for it.
        row.row->SetActive(false);
        panel.chart.push_back(row);
    }
    // Takes the place of the first chart row, so the two must not show together. Show keeps them
    // apart by testing whether the weapon list is empty.
    panel.noDamage = Text(root, "NoDamage", AnchoredBox({0.0f, 1.0f}, {800.0f, 52.0f}, {30.0f, -322.0f}),
                          "No weapon has struck yet.", UiStyle::kFontBody * 0.8f, TextAlign::MiddleLeft);
    return panel;
}

// Labels that are null are skipped, and a panel that was never built has no chart rows, so calling
// this on one changes nothing. Rows in the chart are used without a check and need all their
// pointers set.
void MatchStatsPanel::Show(const MatchSummary& summary) const {
    if (time) time->text = MatchManager::ConvertTime(summary.seconds);
    if (kills) kills->text = std::to_string(summary.kills);
    if (coins) coins->text = UIManager::WholeNumber(summary.coins);
    if (gems) gems->text = std::to_string(summary.gems);
    if (heroLevel) heroLevel->text = "LEVEL " + std::to_string(summary.heroLevel);

    const float top = summary.weapons.empty() ? 0.0f : summary.weapons.front().damage;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const ChartRow& row = chart[i];
        // Weapons beyond the last row are left out, and rows beyond the last weapon are hidden.
        const bool used = i < summary.weapons.size();
        row.row->SetActive(used);
        if (!used) continue;
        const WeaponDamage& weapon = summary.weapons[i];
        row.icon->picture = Picture::Named(weapon.image);
        // A weapon without a display name is listed by its id.
        row.name->text = weapon.name.empty() ? weapon.id : weapon.name;
        // Shares of the weapon that dealt the most; a sliver at least for one that hit.
        const float share = top > 0.0f ? weapon.damage / top : 0.0f;
        // With damages of 400, 100 and 2 the fills are 1, 0.25 and 0.02: the last share is 0.005,
        // raised to 7.2 of the bar's 360 units. Zero damage stays at zero, and the test on top
        // avoids dividing by it.
        row.bar->SetFillAmount(weapon.damage > 0.0f ? std::max(share, 0.02f) : 0.0f);
        row.value->text = UIManager::WholeNumber(weapon.damage);
    }
    if (noDamage) noDamage->gameObject().SetActive(summary.weapons.empty());
}

}  // namespace wg
