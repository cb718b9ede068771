#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wg {

// Things the game registers by name, each from its own file, usually from a
// namespace-scope initialiser (pictures, sounds, weapon kinds), so no central list
// ever needs an edit. Entries never move and never leave: their addresses and
// indices hold for the whole run. Keep each registry in a function-local static,
// so it exists before the first initialiser that adds to it.
template <class T>
class NamedRegistry {
public:
    // `what` names the registry in the message about a clash ("picture", "sound").
    explicit NamedRegistry(const char* what) : _what(what) {}

    // Adds an entry and returns its index. A name given twice stops the program at
    // once: two files claim it, and either choice would hide one of them.
    std::size_t Add(std::string name, T value) {
        if (_byName.contains(name)) {
            std::fprintf(stderr, "Two %ss are registered as \"%s\"; each name must be given once.\n", _what,
                         name.c_str());
            std::abort();
        }
        _entries.emplace_back(name, std::move(value));
        _byName.emplace(std::move(name), _entries.size() - 1);
        return _entries.size() - 1;
    }

    // The entry of that name, or null.
    const T* Find(std::string_view name) const {
        const auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : &_entries[it->second].second;
    }
    // The index of that name, or -1.
    std::ptrdiff_t IndexOf(std::string_view name) const {
        const auto it = _byName.find(name);
        return it == _byName.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }

    std::size_t size() const { return _entries.size(); }
    const T& at(std::size_t index) const { return _entries[index].second; }
    const std::string& NameAt(std::size_t index) const { return _entries[index].first; }

    // Every name in alphabetical order, whatever order the files registered in.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(_byName.size());
        for (const auto& [name, index] : _byName) names.push_back(name);
        return names;
    }

private:
    const char* _what;
    std::deque<std::pair<std::string, T>> _entries;
    std::map<std::string, std::size_t, std::less<>> _byName;
};

}  // namespace wg
