/*
 * Compares the label's text with the last one seen each frame and, on a new whole number, puts the
 * steps of a climb in `shownInstead`. Clearing that field lets the real text show again, so every
 * end of a climb does so.
 */
#include "game/ui/CountUp.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace wg {

namespace {

bool WholeNumber(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must take up the whole text: "12" passes, "12%" does not, and a value too big for
    // long long fails through `ec`.
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

void CountUp::OnEnabled() {
    if (fromZeroOnShow) {
        // Forgetting the last text makes even an unchanged number climb again.
        _known = false;
        _to = 0;
    }
}

void CountUp::OnDisabled() {
    _climbing = false;
    if (auto* label = GetComponent<Label>()) label->shownInstead.reset();
}

void CountUp::Show(long long value) {
    if (auto* label = GetComponent<Label>()) label->shownInstead = std::to_string(value);
}

void CountUp::OnFrame() {
    Label* label = GetComponent<Label>();
    if (!label) return;
    if (!_known || label->text != _target) {
        long long value = 0;
        const bool number = WholeNumber(label->text, value);
        // A climb under way goes on from where it stands.
        const long long from = _climbing ? Current() : _to;
        _target = label->text;
        _known = true;
        if (!number || from == value) {
            _climbing = false;
            // After text that is no number, the next climb starts from 0.
            _to = number ? value : 0;
            label->shownInstead.reset();
            return;
        }
        _from = from;
        _to = value;
        _clock = 0.0f;
        _climbing = true;
    }
    if (!_climbing) return;
    _clock += Time::unscaledDeltaTime();
    if (_clock >= duration) {
        _climbing = false;
        label->shownInstead.reset();
        return;
    }
    Show(Current());
}

long long CountUp::Current() const {
    // Fast at first, slowing into the value.
    const double t = std::clamp(static_cast<double>(_clock / std::max(duration, 1e-3f)), 0.0, 1.0);
    // At half the time `k` is 0.875, so a climb from 0 to 200 already shows 175.
    const double k = 1.0 - std::pow(1.0 - t, 3.0);
    return _from + static_cast<long long>(std::llround(static_cast<double>(_to - _from) * k));
}

}  // namespace wg
