/*
 * Turns one battle scene document into a BattleSceneData record and checks the numbering of all
 * such records together. ReadBattleScene fills in the plain values, then hands the registry a
 * callback for each boss and for the chapter, which looks the target up by id and writes it into
 * the shared record, and finally adds the record under its scene name. CheckBuildIndices reads
 * those records back, so it belongs after every scene has been added.
 */
#include "game/content/SceneContentReader.h"

#include <algorithm>
#include <map>

#include "game/content/ContentError.h"
#include "game/scenes/BattleSceneData.h"

namespace wg {

namespace {

std::vector<glm::vec3> ReadPoints(const JsonNode& node) {
    std::vector<glm::vec3> points;
    for (const JsonNode& item : node.Items(1, "points ([x, y, z])")) {
        const std::string expected = "a point: a list of 3 numbers [x, y, z]";
        // The length is tested before elements 0 to 2 are indexed below; a list of 2 or 4 numbers
        // is reported here with the expected shape.
        if (!item.json().is_array() || item.json().size() != 3)
            item.Fail("is " + JsonNode::Describe(item.json()), expected);
        auto xyz = item.Items(3, "numbers");
        points.emplace_back(xyz[0].Float(), xyz[1].Float(), xyz[2].Float());
    }
    return points;
}

}  // namespace

void SceneContentReader::ReadBattleScene(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"name", "buildIndex", "charterData", "level", "charter", "heroSpawnPoints",
                           "enemySpawnPoints", "spawner", "bosses"},
                          "a battle scene object");
    auto scene = std::make_shared<BattleSceneData>();
    scene->file = document.file();
    scene->name = document.Field("name").Id();
    scene->buildIndex = document.Field("buildIndex").Int(1);
    scene->level = document.Field("level").Int(0);
    scene->charter = document.Field("charter").Int(0, 1);
    scene->heroSpawnPoints = ReadPoints(document.Field("heroSpawnPoints"));
    scene->enemySpawnPoints = ReadPoints(document.Field("enemySpawnPoints"));

    JsonNode spawner = document.Field("spawner");
    spawner.ExpectObject({"pause"}, "the spawner's values: an object with \"pause\"");
    // The spawn timer's starting value also sets the coins per kill.
    scene->spawnerPause = spawner.Field("pause").Float(0.0f);

    for (const JsonNode& item : document.Field("bosses").Items(1, "boss enemy ids")) {
        const std::string id = item.Id();
        // Taken before the list grows, so the first boss gets slot 0. The callback keeps this
        // index because a pointer into the list would dangle once a later emplace_back
        // reallocates, and its copy of the shared pointer keeps the record alive.
        const std::size_t slot = scene->bosses.size();
        scene->bosses.emplace_back();
        registry.Refer(item, "enemy", id, [scene, slot, id](const ContentRegistry& r) {
            scene->bosses[slot] = r.Find<EnemySO>("enemy", id);
        });
    }

    JsonNode charterNode = document.Field("charterData");
    std::string charterId = charterNode.Id();
    registry.Refer(charterNode, "chapter", charterId, [scene, charterId](const ContentRegistry& r) {
        scene->charterData = r.Find<CharterData>("chapter", charterId);
    });
    registry.Add<BattleSceneData>("battleScene", scene->name, scene, document.Field("name"));
}

void SceneContentReader::CheckBuildIndices(const ContentRegistry& registry) {
    std::map<int, std::shared_ptr<const BattleSceneData>> byIndex;
    for (const std::string& name : registry.Ids("battleScene")) {
        auto scene = registry.Find<BattleSceneData>("battleScene", name);
        // An existing entry is left untouched, so on a repeat `it` points at the scene that
        // claimed the index first and the message can name both files.
        auto [it, added] = byIndex.emplace(scene->buildIndex, scene);
        if (!added)
            throw ContentError(scene->file, "buildIndex",
                               scene->file + ": field \"buildIndex\" repeats build index " +
                                   std::to_string(scene->buildIndex) + " of " + it->second.get()->file +
                                   "; expected a build index no other battle scene uses");
    }
    // The map yields its keys ascending and unique, so the first one off the count marks a gap:
    // with 1, 2 and 4 the error comes at 4, expecting 3.
    int expectedIndex = 1;
    for (const auto& [index, scene] : byIndex) {
        if (index != expectedIndex)
            throw ContentError(scene->file, "buildIndex",
                               scene->file + ": field \"buildIndex\" is " + std::to_string(index) +
                                   "; expected " + std::to_string(expectedIndex) +
                                   " (battle scenes take build indices 1, 2, ... after the menu at 0)");
        ++expectedIndex;
    }
}

}  // namespace wg
