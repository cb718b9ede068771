/*
 * Stores triggers and flags by name in one list and runs clips tied to a flag. SetBool starts or
 * stops the clips of that flag, and OnFrame advances the playing ones and calls the events they
 * pass. An event may call SetBool itself and so end the clip that fired it.
 */
#include "game/enemies/EnemyAnimator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace wg {

// Creates the name on first use. Adding one may move the list, so the reference must not be kept
// across another Find.
EnemyAnimator::Param& EnemyAnimator::Find(const std::string& name) {
    for (Param& p : _params)
        if (p.name == name) return p;
    _params.push_back(Param{name});
    return _params.back();
}

const EnemyAnimator::Param* EnemyAnimator::Peek(const std::string& name) const {
    for (const Param& p : _params)
        if (p.name == name) return &p;
    return nullptr;
}

void EnemyAnimator::SetTrigger(const std::string& name) {
    Param& p = Find(name);
    p.value = true;
    // Counts firings, even of a trigger that was still set; resetting or consuming it does not
    // lower the count.
    ++p.fired;
}

void EnemyAnimator::ResetTrigger(const std::string& name) { Find(name).value = false; }

bool EnemyAnimator::ConsumeTrigger(const std::string& name) {
    Param& p = Find(name);
    bool was = p.value;
    p.value = false;
    return was;
}

bool EnemyAnimator::IsTriggerSet(const std::string& name) const {
    const Param* p = Peek(name);
    return p && p->value;
}

int EnemyAnimator::triggerCount(const std::string& name) const {
    const Param* p = Peek(name);
    return p ? p->fired : 0;
}

void EnemyAnimator::SetBool(const std::string& name, bool value) {
    Param& p = Find(name);
    p.value = value;
    for (Clip& c : _clips) {
        if (c.flag != name) continue;
        // Setting a flag that is already true does not restart its clip.
        if (value && !c.playing) {
            c.playing = true;
            c.time = 0.0f;
        } else if (!value) {
            c.playing = false;
        }
    }
}

bool EnemyAnimator::GetBool(const std::string& name) const {
    const Param* p = Peek(name);
    return p && p->value;
}

void EnemyAnimator::AddClip(std::string flag, float length, std::vector<ClipEvent> events) {
    std::sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A length of zero or less becomes 1, as the loop needs a positive length to subtract.
    _clips.push_back(Clip{std::move(flag), length > 0.0f ? length : 1.0f, std::move(events)});
}

const EnemyAnimator::Clip* EnemyAnimator::clip(const std::string& flag) const {
    for (const Clip& c : _clips)
        if (c.flag == flag) return &c;
    return nullptr;
}

void EnemyAnimator::OnFrame() {
    float dt = Time::deltaTime();
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (!_clips[i].playing) continue;
        float from = _clips[i].time;
        float to = from + dt;
        // Events may turn the flag off (and so stop the clip); read by index
        // because nothing here adds clips while playing.
        for (size_t e = 0; e < _clips[i].events.size() && _clips[i].playing; ++e) {
            const ClipEvent& ev = _clips[i].events[e];
            // The start of the step counts and its end does not. A step from 0.48 to 0.52 fires an
            // event at 0.50, while one at 0.52 waits for the next step, so neither fires twice.
            if (ev.time >= from && ev.time < to && ev.call) ev.call();
        }
        if (!_clips[i].playing) continue;
        _clips[i].time = to;
        // Keeps the overshoot: with length 1.0, reaching 1.02 continues at 0.02.
        if (_clips[i].time >= _clips[i].length) _clips[i].time -= _clips[i].length;
    }
}

}  // namespace wg
