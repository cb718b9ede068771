#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/weapons/WeaponsList.h"

namespace wg {

class GameContent;
class WeaponTypeParent;
struct WeaponKindData;

// The weapon-type prototypes of the content and the run's WeaponsList. Made
// once per loaded content and kept for the whole run, so additions to the list
// (unlocked weapons, a bought hero's weapon) reach every later battle.
class WeaponCatalog {
public:
    explicit WeaponCatalog(const GameContent& content);
    ~WeaponCatalog();
    WeaponCatalog(const WeaponCatalog&) = delete;
    WeaponCatalog& operator=(const WeaponCatalog&) = delete;

    // The catalog of this content, made on first use.
    static WeaponCatalog& For(const std::shared_ptr<const GameContent>& content);

    WeaponsList& weaponsList() { return _list; }
    // The prototype of a weapon id, or null.
    WeaponTypeParent* Find(const std::string& id) const;
    // Starting weapon of each hero, by hero id.
    const std::vector<WeaponTypeParent*>& heroWeapons() const { return _heroWeapons; }
    const std::vector<std::unique_ptr<WeaponTypeParent>>& prototypes() const { return _prototypes; }

    // A prototype for one weapon record (tests build their own).
    static std::unique_ptr<WeaponTypeParent> MakePrototype(std::shared_ptr<const WeaponKindData> data);

private:
    std::vector<std::unique_ptr<WeaponTypeParent>> _prototypes;
    std::vector<WeaponTypeParent*> _heroWeapons;
    WeaponsList _list;
    std::shared_ptr<const GameContent> _content;
};

}  // namespace wg
