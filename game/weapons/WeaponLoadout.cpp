/*
 * Parses a text of weapon ids with optional levels, checks the ids against the content and keeps
 * one current loadout for the program. Parse() and Check() only report; nothing is stored until
 * Set() is called, which replaces the whole list.
 */
#include "game/weapons/WeaponLoadout.h"

#include <algorithm>

#include "game/content/GameContent.h"
#include "game/weapons/WeaponKindData.h"

namespace wg {

namespace {
std::vector<WeaponLoadout::Entry>& Current() {
    static std::vector<WeaponLoadout::Entry> entries;
    return entries;
}
}  // namespace

void WeaponLoadout::Set(std::vector<Entry> entries) {
    Current() = std::move(entries);
}

const std::vector<WeaponLoadout::Entry>& WeaponLoadout::entries() {
    return Current();
}

// "sword:2,axe" gives sword at level 2 and axe at the level an Entry starts with. On failure the
// result is empty and `error` says why.
std::vector<WeaponLoadout::Entry> WeaponLoadout::Parse(std::string_view text, std::string& error) {
    std::vector<Entry> entries;
    error.clear();
    std::size_t start = 0;
    // With <= an empty text or a trailing comma still gives one more, empty item, which is refused
    // below. After the last item `start` is size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view item = text.substr(start, comma - start);
        Entry entry;
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            const std::string_view level = item.substr(colon + 1);
            if (level.size() != 1 || level[0] < '1' || level[0] > '3') {
                error = "the level after \"" + std::string(item.substr(0, colon)) + ":\" must be 1, 2 or 3";
                return {};
            }
            entry.level = level[0] - '0';
            item = item.substr(0, colon);
        }
        if (item.empty()) {
            error = "an empty weapon id";
            return {};
        }
        entry.id = std::string(item);
        // Compared by id alone, so "axe:1,axe:2" is refused too.
        for (const Entry& e : entries)
            if (e.id == entry.id) {
                error = "\"" + entry.id + "\" twice";
                return {};
            }
        entries.push_back(std::move(entry));
        start = comma + 1;
    }
    return entries;
}

// Stops at the first unknown id and lists the valid ones; an empty result means all were found.
std::string WeaponLoadout::Check(const std::vector<Entry>& entries, const GameContent& content) {
    for (const Entry& e : entries) {
        if (content.Find<WeaponKindData>("weapon", e.id)) continue;
        std::string known;
        for (const std::string& id : content.registry().Ids("weapon"))
            known += (known.empty() ? "" : ", ") + id;
        return "\"" + e.id + "\" is not a weapon of the content (they are: " + known + ")";
    }
    return "";
}

}  // namespace wg
