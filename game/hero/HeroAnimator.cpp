/*
 * Keeps named parameters in one list searched from the front. Setters and ConsumeTrigger go
 * through Find, which creates a missing entry; the getters go through Peek, which adds nothing, so
 * an unknown name reads as zero or false.
 */
#include "game/hero/HeroAnimator.h"

namespace wg {

HeroAnimator::Param& HeroAnimator::Find(std::string_view name) {
    for (Param& p : _params)
        if (p.name == name) return p;
    // Growing the vector can move its entries, so a reference from an earlier Find must not be
    // kept.
    _params.push_back(Param{std::string(name)});
    return _params.back();
}

const HeroAnimator::Param* HeroAnimator::Peek(std::string_view name) const {
    for (const Param& p : _params)
        if (p.name == name) return &p;
    return nullptr;
}

void HeroAnimator::SetFloat(std::string_view name, float value) { Find(name).number = value; }

float HeroAnimator::GetFloat(std::string_view name) const {
    const Param* p = Peek(name);
    return p ? p->number : 0.0f;
}

void HeroAnimator::SetBool(std::string_view name, bool value) { Find(name).flag = value; }

bool HeroAnimator::GetBool(std::string_view name) const {
    const Param* p = Peek(name);
    return p && p->flag;
}

void HeroAnimator::SetTrigger(std::string_view name) {
    Param& p = Find(name);
    p.triggered = true;
    // Counts even while the trigger is still set: two firings before one ConsumeTrigger count as 2
    // but are taken once.
    ++p.fired;
}

void HeroAnimator::ResetTrigger(std::string_view name) { Find(name).triggered = false; }

bool HeroAnimator::IsTriggerSet(std::string_view name) const {
    const Param* p = Peek(name);
    return p && p->triggered;
}

bool HeroAnimator::ConsumeTrigger(std::string_view name) {
    Param& p = Find(name);
    bool was = p.triggered;
    p.triggered = false;
    return was;
}

int HeroAnimator::triggerCount(std::string_view name) const {
    const Param* p = Peek(name);
    return p ? p->fired : 0;
}

}  // namespace wg
