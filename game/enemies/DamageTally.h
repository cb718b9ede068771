#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wg {

// The health enemies lost, summed by what took it (a weapon's id, "skill"), for the
// designers' tables. A hit counts as far as it took health: a finishing blow's
// overkill is not damage anyone dealt. Hits outside any source count as "other".
class DamageTally {
public:
    // While one lives, the hits it wraps count for `id` (which must outlive it).
    class Source {
    public:
        explicit Source(std::string_view id) : _previous(current) { current = id; }
        ~Source() { current = _previous; }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

    private:
        std::string_view _previous;
    };

    // An enemy with `health` left takes a hit of `damage`.
    static void Count(float damage, float health);
    static const std::map<std::string, double, std::less<>>& Totals() { return totals; }
    static void Clear() { totals.clear(); }

private:
    static inline std::string_view current;
    static inline std::map<std::string, double, std::less<>> totals;
};

}  // namespace wg
