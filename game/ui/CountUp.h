#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wg {

// Makes the number on its object's label climb to each new value instead of jumping to
// it, over a moment of real time (so it climbs under a frozen game too). The label's
// text is always what the game set; only what it shows climbs. A screen's results count
// up from 0 each time the screen opens; text that is not a whole number shows at once.
class CountUp : public Component {
public:
    float duration = 0.8f;       // seconds for a climb
    bool fromZeroOnShow = true;  // each time it is shown, the climb starts from 0

    bool climbing() const { return _climbing; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Show(long long value);
    // Where the climb under way stands.
    long long Current() const;

    std::string _target;  // the text the climb goes to
    bool _known = false;  // _target has been read since it was shown
    long long _from = 0;
    long long _to = 0;
    float _clock = 0.0f;
    bool _climbing = false;
};

}  // namespace wg
