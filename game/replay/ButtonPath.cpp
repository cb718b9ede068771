/*
 * Turns an object into a textual path and finds an object from such text again. Both directions
 * take root objects in the order Runtime::ForEachObject gives them and children in index order, so
 * a path leads back to the same object only while same-named siblings keep their order. Find
 * undoes the escaping that Of applies, so a change to one needs the matching change in the other.
 */
#include "game/replay/ButtonPath.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace wg {

namespace {

std::vector<GameObject*> Roots(const Runtime& runtime) {
    std::vector<GameObject*> roots;
    runtime.ForEachObject([&](GameObject& o) {
        if (!o.parent()) roots.push_back(&o);
    });
    return roots;
}

}  // namespace

std::string ButtonPath::Of(const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o; o = o->parent()) {
        std::vector<GameObject*> siblings;
        if (const GameObject* parent = o->parent()) {
            for (int i = 0; i < parent->childCount(); ++i) siblings.push_back(parent->GetChild(i));
        } else {
            siblings = Roots(o->runtime());
        }
        // Counts the earlier siblings of the same name, so numbering starts at zero: the first of
        // three "Slot" objects gets no suffix, the third gets "#2".
        int same = 0;
        for (const GameObject* sibling : siblings) {
            if (sibling == o) break;
            if (sibling->name == o->name) ++same;
        }
        std::string part;
        for (char c : o->name) {
            if (c == '/' || c == '#' || c == '\\') part += '\\';
            part += c;
        }
        if (same > 0) {
            part += '#';
            part += std::to_string(same);
        }
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

GameObject* ButtonPath::Find(const Runtime& runtime, const std::string& path) {
    // The path's parts: each name unescaped, with the index of its "#n" (0 without one).
    std::vector<std::pair<std::string, int>> parts(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        // An escaped character goes straight into the name, so A\/B stays one part.
        if (c == '\\' && i + 1 < path.size()) {
            parts.back().first += path[++i];
        } else if (c == '/') {
            parts.emplace_back();
        } else if (c == '#') {
            int index = 0;
            // Testing the limit before each digit keeps the index below 10000000, which fits an
            // int.
            while (i + 1 < path.size() && path[i + 1] >= '0' && path[i + 1] <= '9' && index < 1000000)
                index = index * 10 + (path[++i] - '0');
            parts.back().second = index;
        } else {
            parts.back().first += c;
        }
    }
    std::vector<GameObject*> candidates = Roots(runtime);
    GameObject* found = nullptr;
    for (const auto& [name, index] : parts) {
        found = nullptr;
        // This falls only on a name match, so index 2 passes over two namesakes and takes the
        // third.
        int skip = index;
        for (GameObject* candidate : candidates)
            if (candidate->name == name && skip-- == 0) {
                found = candidate;
                break;
            }
        if (!found) return nullptr;
        candidates.clear();
        for (int i = 0; i < found->childCount(); ++i) candidates.push_back(found->GetChild(i));
    }
    return found;
}

}  // namespace wg
