/*
 * Checks weapons.json and turns it into WeaponKindData records and one WeaponsListData in the
 * registry. Read() finds the kind of each weapon object first, because the kind decides which keys
 * the object and its levels may have and supplies the readers of its own fields. The helpers below
 * each take one node and report a bad value through Fail() on that node, with what was found and
 * what was expected.
 */
#include "game/weapons/WeaponContentReader.h"

#include "engine/ui/Icon.h"
#include "game/audio/SoundRegistry.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"

namespace wg {

namespace {

std::string Text(const JsonNode& node) {
    if (node.missing()) node.Fail("is missing", "a text");
    if (!node.json().is_string()) node.Fail("is " + JsonNode::Describe(node.json()), "a text");
    return node.json().get<std::string>();
}

// The message lists the registered kinds, for example "aura", "axe". Nothing is returned after the
// last Fail(), so this relies on Fail() not coming back.
const WeaponKind& ReadKind(const JsonNode& node) {
    std::string kinds;
    for (const std::string& name : WeaponKinds::Names())
        kinds += (kinds.empty() ? "\"" : ", \"") + name + "\"";
    const std::string expected = "one of the weapon kinds " + kinds;
    if (node.missing()) node.Fail("is missing", expected);
    if (node.json().is_string())
        if (const WeaponKind* kind = WeaponKinds::Find(node.json().get_ref<const std::string&>()))
            return *kind;
    node.Fail("is " + JsonNode::Describe(node.json()), expected);
}

// The key here is "rotationSpeed", while a level object spells it "rotateSpeed". The numbers are
// read without bounds.
ActiveChar ReadRow(const JsonNode& node) {
    node.ExpectObject({"damage", "frequency", "rotationSpeed", "slowEffect", "flySpeed"},
                      "a level table row");
    ActiveChar row;
    row.damage = node.Field("damage").Float();
    row.frequency = node.Field("frequency").Float();
    row.rotationSpeed = node.Field("rotationSpeed").Float();
    row.slowEffect = node.Field("slowEffect").Float();
    row.flySpeed = node.Field("flySpeed").Float();
    return row;
}

// The card of a level: what every kind's levels carry.
void ReadCard(const JsonNode& node, WeaponInfo& info) {
    info.Name = Text(node.Field("name"));
    info.Descr = Text(node.Field("descr"));
    info.Image = node.Field("image").Id();
    // Checked while loading, so a wrong name is reported at its place in the file and not first
    // met when the card is drawn.
    if (!Icon::Find(info.Image))
        node.Field("image").Fail("names the picture \"" + info.Image + "\", which the game does not draw",
                                 "the name of one of the game's pictures, such as \"sword\"");
    info.Level = node.Field("level").Int(0, 3);
}

std::string ReadSound(const JsonNode& node) {
    std::string sound = Text(node);
    if (!SoundRegistry::Has(sound))
        node.Fail("names the sound \"" + sound + "\", which the game does not have",
                  "the name of one of the game's sounds, such as \"attack\"");
    return sound;
}

// A passive item skips the whole combat block and keeps the defaults of WeaponLevelData, such as
// frequency 1 and reach 1. A kind with no fields of its own accepts 13 keys when it is a weapon
// and 4 when it is passive.
WeaponLevelData ReadLevel(const JsonNode& node, const WeaponKind& kind) {
    std::vector<std::string_view> known = {"name", "descr", "image", "level"};
    if (!kind.passive)
        known.insert(known.end(), {"damage", "hitForce", "upForce", "frequency", "rotateSpeed", "slowEffect",
                                   "flySpeed", "reach", "attackAudio"});
    // These are views of strings owned by the registered kind, which outlives the call.
    known.insert(known.end(), kind.fields.begin(), kind.fields.end());
    node.ExpectObject(known, kind.passive ? "a passive item level object" : "a weapon level object");
    WeaponLevelData data;
    if (!kind.passive) {
        data.damage = node.Field("damage").Float(0.0f);
        data.hitForce = node.Field("hitForce").Float(0.0f);
        data.upForce = node.Field("upForce").Float(0.0f);
        data.frequency = node.Field("frequency").PositiveFloat();
        data.rotateSpeed = node.Field("rotateSpeed").Float();
        // No lower bound: 0 or less is a valid value, which the aura takes as no slow.
        data.slowEffect = node.Field("slowEffect").Float();
        data.flySpeed = node.Field("flySpeed").Float(0.0f);
        data.reach = node.Field("reach").PositiveFloat();
        data.attackAudio = ReadSound(node.Field("attackAudio"));
    }
    ReadCard(node, data.info);
    // Both readers of a kind are optional, and calling an empty std::function throws.
    if (kind.readFields) data.kindFields = kind.readFields(node);
    return data;
}

std::vector<std::string> IdList(const JsonNode& node, std::size_t minCount, ContentRegistry& registry) {
    std::vector<std::string> ids;
    for (const JsonNode& item : node.Items(minCount, "weapon ids")) {
        ids.push_back(item.Id());
        // Refer() gets the item's own node beside the id, so the reference is tied to its place in
        // the list.
        registry.Refer(item, "weapon", ids.back());
    }
    return ids;
}

}  // namespace

ContentKind WeaponContentReader::Kind() {
    return {"weapon", "weapons.json", &WeaponContentReader::Read};
}

void WeaponContentReader::Read(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"availableWeapons", "weapons"},
                          "an object with \"availableWeapons\" and \"weapons\"");
    auto list = std::make_shared<WeaponsListData>();
    for (const JsonNode& node : document.Field("weapons").Items(1, "weapon types")) {
        if (!node.json().is_object())
            node.Fail("is " + JsonNode::Describe(node.json()), "a weapon type object");
        // Read before the key check below, which depends on it; the reference also goes into the
        // record, so the kind must stay registered as long as the record is used.
        const WeaponKind& kind = ReadKind(node.Field("kind"));
        // A passive item is never a weapon and has no weapon level table: its kind reads its own.
        std::vector<std::string_view> known = {"id", "kind", "levels"};
        if (!kind.passive) known.insert(known.end(), {"active", "levelTable"});
        known.insert(known.end(), kind.typeFields.begin(), kind.typeFields.end());
        node.ExpectObject(known, kind.passive ? "a passive item object" : "a weapon type object");
        auto weapon = std::make_shared<WeaponKindData>();
        weapon->id = node.Field("id").Id();
        weapon->kind = &kind;
        // The test of `passive` comes first, so "active" is not read for a passive item, which has
        // no such key.
        weapon->active = !kind.passive && node.Field("active").Bool();
        if (!kind.passive) {
            const JsonNode table = node.Field("levelTable");
            // The key must be present even when there is no table: null leaves `levelTable` empty,
            // while leaving the key out is an error.
            if (table.missing()) table.Fail("is missing", "a list of 3 level table rows, or null for none");
            if (!table.IsNull()) {
                auto so = std::make_shared<ActiveItemSO>();
                so->id = weapon->id;
                const auto rows = table.Items(3, "level table rows");
                // Items() is given 3 as the least count, so this catches longer lists: 4 rows are
                // reported as "has 4 rows".
                if (rows.size() != 3)
                    table.Fail("has " + std::to_string(rows.size()) + " rows", "exactly 3 rows");
                for (const JsonNode& row : rows) so->activeItemData.push_back(ReadRow(row));
                weapon->levelTable = so;
            }
        }
        if (kind.readTypeFields) weapon->kindFields = kind.readTypeFields(node);
        const JsonNode levels = node.Field("levels");
        const auto levelNodes = levels.Items(3, "weapon levels");
        if (levelNodes.size() != 3)
            levels.Fail("has " + std::to_string(levelNodes.size()) + " levels", "exactly 3 levels");
        // `levels` is a fixed array of 3, which the count check above protects from overrun. Index
        // 0 holds the first level, so level 1 of a type is levels[0].
        for (size_t i = 0; i < 3; ++i) weapon->levels[i] = ReadLevel(levelNodes[i], kind);
        // The ids keep the order of the file, and WeaponCatalog makes its prototypes in that
        // order.
        list->allWeapons.push_back(weapon->id);
        registry.Add<WeaponKindData>("weapon", weapon->id, weapon, node.Field("id"));
    }
    // A least count of 0 lets a game start with no available weapons listed.
    list->availableWeapons = IdList(document.Field("availableWeapons"), 0, registry);
    registry.Add<WeaponsListData>("weaponsList", "main", list, document.Field("weapons"));
}

}  // namespace wg
