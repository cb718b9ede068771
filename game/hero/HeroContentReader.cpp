/*
 * Turns the heroes document into a single HeroesData entry in the content registry, checking
 * fields as it goes. Read hands the base stats to their own reader, demands the exact number of
 * heroes and builds each one with ReadHero. Weapons and skills belong to other content, so
 * ReadHero registers a reference for each, with a check that looks the target up in the registry
 * passed to it. Get then serves the finished records by id.
 */
#include "game/hero/HeroContentReader.h"

#include <string>

#include "engine/ui/Icon.h"
#include "game/content/LevelContentReader.h"
#include "game/hero/HeroLooks.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/skills/SkillContentReader.h"
#include "game/skills/SkillData.h"
#include "game/weapons/WeaponKindData.h"

namespace wg {

namespace {

// Accepts only a non-empty string; `expected` is the wording passed to Fail for what the field
// should hold.
std::string Text(const JsonNode& node, const std::string& expected) {
    if (node.missing()) node.Fail("is missing", expected);
    if (!node.json().is_string() || node.json().get_ref<const std::string&>().empty())
        node.Fail("is " + JsonNode::Describe(node.json()), expected);
    return node.json().get<std::string>();
}

PriceType ReadPriceType(const JsonNode& node) {
    const std::string expected = "\"coins\" or \"gems\"";
    if (node.missing()) node.Fail("is missing", expected);
    if (node.json() == "coins") return PriceType::Coins;
    if (node.json() == "gems") return PriceType::Gems;
    // Nothing is returned after this call, so the function relies on Fail not coming back.
    node.Fail("is " + JsonNode::Describe(node.json()), expected);
}

std::string ReadModel(const JsonNode& node) {
    std::string looks;
    // Joins the quoted names with commas, as in "barbarian", "knight", so a look added to the
    // table shows up in the message by itself.
    for (const std::string& name : HeroLooks::Names()) looks += (looks.empty() ? "\"" : ", \"") + name + "\"";
    const std::string expected = "one of the hero looks " + looks;
    const std::string model = Text(node, expected);
    if (!HeroLooks::Find(model)) node.Fail("is " + JsonNode::Describe(node.json()), expected);
    return model;
}

std::shared_ptr<HeroRecord> ReadHero(const JsonNode& node, int id, ContentRegistry& registry) {
    node.ExpectObject(
        {"name", "price", "priceType", "model", "color", "accent", "image", "weapon", "skillName"},
        "a hero object");
    auto hero = std::make_shared<HeroRecord>();
    hero->id = id;
    hero->name = Text(node.Field("name"), "the hero's name, such as \"ROOK\"");
    hero->price = node.Field("price").Int(0);
    hero->priceType = ReadPriceType(node.Field("priceType"));
    hero->model = ReadModel(node.Field("model"));
    hero->color = LevelContentReader::ReadColor(node.Field("color"));
    hero->accent = LevelContentReader::ReadColor(node.Field("accent"));
    const std::string picture = "the name of one of the game's pictures, such as \"heroKnight\"";
    hero->image = Text(node.Field("image"), picture);
    if (!Icon::Find(hero->image))
        node.Field("image").Fail("names the picture \"" + hero->image + "\", which the game does not draw",
                                 picture);
    const JsonNode weapon = node.Field("weapon");
    hero->weapon = weapon.Id();
    // The check owns copies of the node and the id, so it does not depend on this function's
    // locals still existing. It rejects only a weapon that is found and not active; an id without
    // data passes through it.
    registry.Refer(weapon, "weapon", hero->weapon,
                   [at = weapon.Detached(), id = hero->weapon](const ContentRegistry& all) {
                       // A passive item never fires: a hero starting with one would fight with nothing.
                       if (const auto data = all.Find<WeaponKindData>("weapon", id); data && !data->active)
                           at.Fail("names \"" + id + "\", a passive item",
                                   "a weapon that fires, such as \"sword\"");
                   });
    hero->skillName = Text(node.Field("skillName"), "the name of his skill on the shop's card");
    // His card names a skill: the match must have one to give him.
    const JsonNode where = node.Field("skillName").Detached();
    // Each hero refers to the same "main" skills entry, and his id is the index into byHero. For
    // hero 3 the list needs at least four places and a skill in the last of them; the size is
    // tested before the index is used.
    registry.Refer(where, "skills", "main", [where, id](const ContentRegistry& all) {
        const auto skills = all.Find<SkillsData>("skills", "main");
        const auto at = static_cast<std::size_t>(id);
        if (!skills || at >= skills->byHero.size() || !skills->byHero[at])
            where.Fail("names a skill, but content/skills.json has none for hero " + std::to_string(id),
                       "a skill with \"hero\": " + std::to_string(id) + " in content/skills.json");
    });
    return hero;
}

}  // namespace

// An id outside the list falls back to hero 0: with four heroes both -1 and 7 give the first one.
// Null comes back only when there are no heroes. The pointer does not own the record, so it must
// not outlive it.
const HeroRecord* HeroesData::Get(int id) const {
    if (heroes.empty()) return nullptr;
    if (id < 0 || id >= static_cast<int>(heroes.size())) id = 0;
    return heroes[static_cast<std::size_t>(id)].get();
}

ContentKind HeroContentReader::Kind() {
    return {"hero", "heroes.json", &HeroContentReader::Read};
}

void HeroContentReader::Read(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"heroData", "heroes"}, "an object with \"heroData\" and \"heroes\"");
    UpgradeContentReader::ReadBaseStats(document.Field("heroData"), registry);
    const JsonNode list = document.Field("heroes");
    const std::vector<JsonNode> nodes = list.Items(1, "heroes");
    // The profile, the skills and the shop's cards know heroes 0 to 3.
    if (nodes.size() != kHeroes)
        list.Fail("has " + std::to_string(nodes.size()) + " heroes",
                  "exactly " + std::to_string(kHeroes) + " heroes");
    auto heroes = std::make_shared<HeroesData>();
    // The place in the file becomes the hero's id, so reordering the heroes there also changes
    // which skill each one is matched with.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        heroes->heroes.push_back(ReadHero(nodes[i], static_cast<int>(i), registry));
    registry.Add<HeroesData>("heroes", "main", heroes, list);
}

// Uses the same kind and id as the Add call in Read; the two have to change together.
std::shared_ptr<const HeroesData> HeroContentReader::Find(const GameContent& content) {
    return content.Find<HeroesData>("heroes", "main");
}

}  // namespace wg
