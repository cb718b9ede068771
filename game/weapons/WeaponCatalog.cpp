/*
 * Turns the weapon records of the content into prototypes and hands out pointers to them. The
 * constructor fills `_prototypes` first, because the available weapons and the hero weapons are
 * then looked up there by Find(). The lists hold plain pointers that stay good while the catalog
 * lives, since each prototype has its own heap object and the vector only moves the owning
 * pointers.
 */
#include "game/weapons/WeaponCatalog.h"

#include <map>

#include "game/content/GameContent.h"
#include "game/hero/HeroRecord.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

WeaponCatalog::WeaponCatalog(const GameContent& content) {
    auto list = content.Find<WeaponsListData>("weaponsList", "main");
    if (!list) return;
    for (const std::string& id : list->allWeapons) {
        auto data = content.Find<WeaponKindData>("weapon", id);
        if (!data) continue;
        _prototypes.push_back(MakePrototype(data));
        _list.allWeapons.push_back(_prototypes.back().get());
    }
    for (const std::string& id : list->availableWeapons)
        if (WeaponTypeParent* w = Find(id)) _list.availableWeapons.push_back(w);
    // An unknown weapon is kept as null here, not skipped as above, so each entry stays at its
    // hero's position in the list.
    if (auto heroes = content.Find<HeroesData>("heroes", "main"))
        for (const auto& hero : heroes->heroes) _heroWeapons.push_back(Find(hero->weapon));
}

WeaponCatalog::~WeaponCatalog() = default;

WeaponCatalog& WeaponCatalog::For(const std::shared_ptr<const GameContent>& content) {
    // Kept for the run: the prototypes are named by every battle of it.
    static std::map<const GameContent*, std::unique_ptr<WeaponCatalog>> catalogs;
    auto& slot = catalogs[content.get()];
    if (!slot) {
        slot = std::make_unique<WeaponCatalog>(*content);
        // The map is keyed by address: holding the content keeps that address from being reused by
        // another one.
        slot->_content = content;
    }
    return *slot;
}

WeaponTypeParent* WeaponCatalog::Find(const std::string& id) const {
    for (const auto& p : _prototypes)
        if (p->id == id) return p.get();
    return nullptr;
}

std::unique_ptr<WeaponTypeParent> WeaponCatalog::MakePrototype(std::shared_ptr<const WeaponKindData> data) {
    auto proto = std::make_unique<WeaponTypeParent>();
    proto->id = data->id;
    proto->active = data->active;
    for (const auto& level : data->levels) proto->weaponsLevels.push_back(level.info);
    // `data` is moved away here, so everything read from it comes before.
    proto->prefab = WeaponPrefabs::TypeTemplate(std::move(data), proto.get());
    return proto;
}

}  // namespace wg
