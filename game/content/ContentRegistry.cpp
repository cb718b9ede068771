/*
 * Stores records of differing types by kind and id, and settles the references between them in a
 * second pass. AddErased fills two maps together, one for lookup and one that keeps the order of
 * adding. Refer queues a place and an optional callback, and ResolveReferences walks that queue,
 * so it must run after the last record a reference may need has been added.
 */
#include "game/content/ContentRegistry.h"

namespace wg {

namespace {

std::string WithArticle(const std::string& word) {
    bool vowel = !word.empty() && std::string("aeiou").find(word[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + word;
}

}  // namespace

void ContentRegistry::AddErased(const std::string& kind, const std::string& id, std::type_index type,
                                std::shared_ptr<const void> record, const JsonNode& where) {
    auto& ofKind = _records[kind];
    // Fail throws, so the first record stays in place. The same id under two different kinds is no
    // clash.
    if (auto it = ofKind.find(id); it != ofKind.end())
        where.Fail("repeats the " + kind + " id \"" + id + "\" already used in " + it->second.file,
                   "an id used by no other " + kind + " record");
    ofKind.emplace(id, Entry{type, std::move(record), where.file()});
    _order[kind].push_back(id);
}

const ContentRegistry::Entry* ContentRegistry::FindEntry(const std::string& kind,
                                                         const std::string& id) const {
    auto ofKind = _records.find(kind);
    if (ofKind == _records.end()) return nullptr;
    auto it = ofKind->second.find(id);
    // The pointer stays valid while more records are added, because map insertions do not move
    // existing entries.
    return it == ofKind->second.end() ? nullptr : &it->second;
}

std::vector<std::string> ContentRegistry::Ids(const std::string& kind) const {
    auto it = _order.find(kind);
    return it == _order.end() ? std::vector<std::string>{} : it->second;
}

void ContentRegistry::Refer(const JsonNode& where, std::string kind, std::string id,
                            std::function<void(const ContentRegistry&)> bind) {
    // The parsed document is gone by the time references are resolved, so only the file and path
    // are kept for the message.
    _references.push_back(Reference{where.Detached(), std::move(kind), std::move(id), std::move(bind)});
}

void ContentRegistry::ResolveReferences() {
    for (const Reference& ref : _references) {
        if (!Has(ref.kind, ref.id)) {
            std::vector<std::string> known = Ids(ref.kind);
            std::string list;
            constexpr std::size_t kListed = 12;
            for (std::size_t i = 0; i < known.size() && i < kListed; ++i) list += (i ? ", " : "") + known[i];
            if (known.size() > kListed) list += ", ...";
            std::string expected = "the id of " + WithArticle(ref.kind) + " record";
            expected +=
                known.empty() ? " (no " + ref.kind + " records are loaded)" : " (one of: " + list + ")";
            ref.where.Fail("names " + ref.kind + " \"" + ref.id + "\", which does not exist", expected);
        }
        // Runs while later references are still unbound: the target exists, but its own links may
        // not be filled in yet.
        if (ref.bind) ref.bind(*this);
    }
    // Also drops the callbacks and with them the shared pointers they hold to records.
    _references.clear();
}

}  // namespace wg
