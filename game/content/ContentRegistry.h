#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/content/JsonNode.h"

namespace wg {

// Every loaded content record by kind ("enemy", "chapter", "weapon", ...) and
// id. Records refer to one another by id; each reference is noted while the
// files are read and checked once all of them are in, so the order in which
// kinds load does not matter and a new kind needs no change here.
class ContentRegistry {
public:
    template <class T>
    void Add(const std::string& kind, const std::string& id, std::shared_ptr<const T> record,
             const JsonNode& where) {
        AddErased(kind, id, typeid(T), std::move(record), where);
    }

    // The record, or null when there is none of that kind, id and type.
    template <class T>
    std::shared_ptr<const T> Find(const std::string& kind, const std::string& id) const {
        const Entry* entry = FindEntry(kind, id);
        if (entry == nullptr || entry->type != typeid(T)) return nullptr;
        return std::static_pointer_cast<const T>(entry->record);
    }

    bool Has(const std::string& kind, const std::string& id) const { return FindEntry(kind, id) != nullptr; }
    // Ids of a kind in the order they were added.
    std::vector<std::string> Ids(const std::string& kind) const;

    // Notes that the field at `where` names the record `id` of `kind`; `bind`
    // runs once the reference is known to be good, to store the target.
    void Refer(const JsonNode& where, std::string kind, std::string id,
               std::function<void(const ContentRegistry&)> bind = {});
    // Checks every noted reference in the order noted; the first dangling one
    // throws ContentError naming its file and field.
    void ResolveReferences();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> record;
        std::string file;
    };
    struct Reference {
        JsonNode where;
        std::string kind;
        std::string id;
        std::function<void(const ContentRegistry&)> bind;
    };

    void AddErased(const std::string& kind, const std::string& id, std::type_index type,
                   std::shared_ptr<const void> record, const JsonNode& where);
    const Entry* FindEntry(const std::string& kind, const std::string& id) const;

    std::map<std::string, std::map<std::string, Entry>> _records;
    std::map<std::string, std::vector<std::string>> _order;
    std::vector<Reference> _references;
};

}  // namespace wg
