#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/ContentRegistry.h"
#include "game/core/CharterData.h"
#include "game/core/EnemySO.h"

namespace wg {

// Everything loaded from the content folder. Read-only after loading and
// kept for the whole run: the records outlive every match.
class GameContent {
public:
    explicit GameContent(ContentRegistry registry) : _registry(std::move(registry)) {}

    const ContentRegistry& registry() const { return _registry; }

    std::shared_ptr<const CharterData> Charter(const std::string& id) const {
        return _registry.Find<CharterData>("chapter", id);
    }
    EnemyRef Enemy(const std::string& id) const { return _registry.Find<EnemySO>("enemy", id); }
    template <class T>
    std::shared_ptr<const T> Find(const std::string& kind, const std::string& id) const {
        return _registry.Find<T>(kind, id);
    }

private:
    ContentRegistry _registry;
};

}  // namespace wg
