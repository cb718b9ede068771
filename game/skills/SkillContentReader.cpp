/*
 * Turns the skills document into one SkillsData whose list is indexed by hero id, and registers it
 * for Find to look up. Read goes through the entries and hands each to ReadSkill, which settles
 * the kind first, since the kind decides which further fields are allowed and how they are read.
 * Bad input is reported through JsonNode::Fail at the node concerned, with a text saying what was
 * expected.
 */
#include "game/skills/SkillContentReader.h"

#include <string>

#include "engine/ui/Icon.h"
#include "game/audio/SoundRegistry.h"
#include "game/content/GameContent.h"
#include "game/content/LevelContentReader.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"

namespace wg {

namespace {

// Hero ids run from 0 to 3.
constexpr int kHeroes = 4;

// Finds the registered kind the node names. The expected text is built from the registry, so a new
// kind appears in it without a change here; two kinds would read "assassin", "barbarian". Fail
// must not return, because nothing is returned after it.
const SkillKind& ReadKind(const JsonNode& node) {
    std::string kinds;
    for (const std::string& name : SkillKinds::Names())
        kinds += (kinds.empty() ? "\"" : ", \"") + name + "\"";
    const std::string expected = "one of the skill kinds " + kinds;
    if (node.missing()) node.Fail("is missing", expected);
    if (node.json().is_string())
        if (const SkillKind* kind = SkillKinds::Find(node.json().get_ref<const std::string&>())) return *kind;
    node.Fail("is " + JsonNode::Describe(node.json()), expected);
}

// Rejects a missing value, a non-string and an empty string; whether the name is known is left to
// the caller.
std::string Text(const JsonNode& node, const std::string& expected) {
    if (node.missing()) node.Fail("is missing", expected);
    if (!node.json().is_string() || node.json().get_ref<const std::string&>().empty())
        node.Fail("is " + JsonNode::Describe(node.json()), expected);
    return node.json().get<std::string>();
}

std::shared_ptr<SkillData> ReadSkill(const JsonNode& node) {
    const JsonNode kindNode = node.Field("kind");
    const SkillKind& kind = ReadKind(kindNode);
    std::vector<std::string_view> known = {"hero",  "kind",  "reloadTime", "readyAtStart",
                                           "image", "sound", "color"};
    // The kind's own field names join the common ones before the object is checked, so a field of
    // another kind is not accepted by this list.
    known.insert(known.end(), kind.fields.begin(), kind.fields.end());
    node.ExpectObject(known, "a skill object");

    auto skill = std::make_shared<SkillData>();
    skill->kind = &kind;
    // The range keeps the id usable as an index into byHero, which has kHeroes slots.
    skill->hero = node.Field("hero").Int(0, kHeroes - 1);
    // A reload of 0 or less would let the skill fire every frame.
    skill->reloadTime = node.Field("reloadTime").PositiveFloat();
    skill->readyAtStart = node.Field("readyAtStart").Bool();
    skill->image = Text(node.Field("image"), "the name of one of the game's pictures, such as \"magic\"");
    if (!Icon::Find(skill->image))
        node.Field("image").Fail("names the picture \"" + skill->image + "\", which the game does not draw",
                                 "the name of one of the game's pictures, such as \"magic\"");
    skill->sound = Text(node.Field("sound"), "the name of one of the game's sounds, such as \"skill\"");
    if (!SoundRegistry::Has(skill->sound))
        node.Field("sound").Fail("names the sound \"" + skill->sound + "\", which the game does not have",
                                 "the name of one of the game's sounds, such as \"skill\"");
    skill->color = LevelContentReader::ReadColor(node.Field("color"));
    // A kind without a reader leaves kindFields empty, so its builder must not cast them to a
    // type.
    if (kind.readFields) skill->kindFields = kind.readFields(node);
    return skill;
}

}  // namespace

ContentKind SkillContentReader::Kind() {
    return {"skills", "skills.json", &SkillContentReader::Read};
}

void SkillContentReader::Read(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"skills"}, "an object with a \"skills\" list");
    const JsonNode list = document.Field("skills");
    auto skills = std::make_shared<SkillsData>();
    // Every slot starts null, and a hero without an entry stays that way: skills for heroes 0 and
    // 2 give skill, null, skill, null.
    skills->byHero.resize(kHeroes);
    std::vector<std::string> placeOf(kHeroes);
    const std::vector<JsonNode> nodes = list.Items(1, "skills, one per hero id");
    for (const JsonNode& node : nodes) {
        std::shared_ptr<SkillData> skill = ReadSkill(node);
        auto& slot = skills->byHero[static_cast<std::size_t>(skill->hero)];
        // A filled slot means an earlier entry has the same hero id. The message gives that
        // entry's path from placeOf, so both places can be found.
        if (slot)
            node.Field("hero").Fail("repeats hero " + std::to_string(skill->hero) + ", whose skill is " +
                                        placeOf[static_cast<std::size_t>(skill->hero)],
                                    "a hero id no other skill has");
        // The path is stored before the move because skill->hero is needed for the index, and
        // skill is null once moved from.
        placeOf[static_cast<std::size_t>(skill->hero)] = node.path();
        slot = std::move(skill);
    }
    // Hero 0 is the one id that must be present, since SkillController falls back to it when the
    // stored hero has no skill.
    if (!skills->byHero.front())
        list.Fail("has no skill for hero 0", "a skill for hero 0, which also serves any hero without one");
    registry.Add<SkillsData>("skills", "main", skills, list);
}

std::shared_ptr<const SkillsData> SkillContentReader::Find(const GameContent& content) {
    // The kind and id must match those passed to registry.Add in Read.
    return content.Find<SkillsData>("skills", "main");
}

}  // namespace wg
