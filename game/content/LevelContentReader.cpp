/*
 * Builds materials, enemies and chapters from JSON and adds them to the registry. Each reader
 * checks the field names, reads plain values at once and queues a reference for each id that names
 * another record. Links to enemies and materials are filled by callbacks holding shared pointers
 * to the unfinished record, so these records are complete only after ResolveReferences has run. A
 * weapon is kept as an id and merely checked for existence.
 */
#include "game/content/LevelContentReader.h"

#include <memory>

#include "game/core/CharterData.h"
#include "game/core/EnemySO.h"
#include "game/core/MaterialData.h"
#include "game/enemies/EnemyModels.h"

namespace wg {

namespace {

// The wave at `waveIndex` of level `levelIndex`; stable once the chapter is built.
WaveData& WaveAt(CharterData& charter, std::size_t levelIndex, std::size_t waveIndex) {
    return (*charter.levelData[levelIndex].waveData)[waveIndex];
}

// The wave is returned by value and stored by the caller, so the chapter and both indices are
// passed in to let a callback find its final place later. They must match the position at which
// the caller stores it.
WaveData ReadWave(const JsonNode& node, ContentRegistry& registry,
                  const std::shared_ptr<CharterData>& charter, std::size_t levelIndex,
                  std::size_t waveIndex) {
    node.ExpectObject({"duration", "maxEnemies", "enemiesHealthMultiplier", "enemiesDamageMultiplier",
                       "enemiesSpeedMultiplier", "bossWave", "bossData", "enemyData"},
                      "a wave object");
    WaveData wave;
    wave.duration = node.Field("duration").Int(1, WaveData::kMaxDuration);
    wave.maxEnemies = node.Field("maxEnemies").Int(1);
    wave.enemiesHealthMultiplier = node.Field("enemiesHealthMultiplier").PositiveFloat();
    // Damage may be scaled to 0, while the health and speed multipliers must be above it.
    wave.enemiesDamageMultiplier = node.Field("enemiesDamageMultiplier").Float(0.0f);
    wave.enemiesSpeedMultiplier = node.Field("enemiesSpeedMultiplier").PositiveFloat();
    wave.bossWave = node.Field("bossWave").Bool();

    JsonNode boss = node.Field("bossData");
    // Absence and null differ: "no boss" has to be written as null, and a field left out is an
    // error. Checking here also gives a message that mentions null, which Id() would not.
    if (boss.missing()) boss.Fail("is missing", "an enemy id, or null for none");
    if (!boss.IsNull()) {
        std::string id = boss.Id();
        // Captures indices and not a reference to `wave`, which is a local that is gone when the
        // callback runs.
        registry.Refer(boss, "enemy", id, [charter, levelIndex, waveIndex, id](const ContentRegistry& r) {
            WaveAt(*charter, levelIndex, waveIndex).bossData = r.Find<EnemySO>("enemy", id);
        });
    }

    // The spawner draws from the first wave's list, weakest first, so the
    // list may not be empty.
    auto enemies = node.Field("enemyData").Items(1, "enemy ids (weakest first)");
    // The list gets its full size now and each callback fills its own slot, so the order of the
    // file is kept and an id listed twice takes two slots. Copies of the wave share this list,
    // which is why the callbacks can hold it directly.
    wave.enemyData = std::make_shared<EnemyList>(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        std::string id = enemies[i].Id();
        registry.Refer(enemies[i], "enemy", id, [list = wave.enemyData, i, id](const ContentRegistry& r) {
            (*list)[i] = r.Find<EnemySO>("enemy", id);
        });
    }
    return wave;
}

}  // namespace

void LevelContentReader::ReadMaterials(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"materials"}, "an object with a \"materials\" list");
    for (const JsonNode& node : document.Field("materials").Items(1, "materials")) {
        node.ExpectObject({"id", "color"}, "a material object");
        auto material = std::make_shared<MaterialData>();
        material->id = node.Field("id").Id();
        material->color = LevelContentReader::ReadColor(node.Field("color"));
        // Passing the id's node makes a repeated id point at that field and not at the whole
        // material.
        registry.Add<MaterialData>("material", material->id, material, node.Field("id"));
    }
}

void LevelContentReader::ReadEnemies(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"enemies"}, "an object with an \"enemies\" list");
    for (const JsonNode& node : document.Field("enemies").Items(1, "enemy types")) {
        node.ExpectObject({"id", "enemyNumber", "maxSpeed", "maxHealth", "damage", "deathMat", "mainMat"},
                          "an enemy type object");
        std::string id = node.Field("id").Id();
        // A number without a look would make an invisible enemy.
        std::int32_t enemyNumber = node.Field("enemyNumber").Int(0, EnemyModels::kVariantCount - 1);
        float maxSpeed = node.Field("maxSpeed").Float(0.0f);
        float maxHealth = node.Field("maxHealth").PositiveFloat();
        float damage = node.Field("damage").Float(0.0f);
        std::string deathMat = node.Field("deathMat").Id();
        std::string mainMat = node.Field("mainMat").Id();

        // Materials may sit in a file read later: they are filled in once
        // every file is in.
        auto enemy =
            std::make_shared<EnemySO>(id, enemyNumber, maxSpeed, maxHealth, damage, nullptr, nullptr);
        registry.Add<EnemySO>("enemy", id, enemy, node.Field("id"));
        // Has no callback and only checks that the material exists. It is queued before the
        // mainMat reference, so once that one's callback runs, both materials are known to be
        // there.
        registry.Refer(node.Field("deathMat"), "material", deathMat);
        // Assigns a rebuilt enemy over the existing object. The registry shares that object, so
        // pointers already handed to waves see the materials too, whichever was bound first.
        registry.Refer(
            node.Field("mainMat"), "material", mainMat, [enemy, deathMat, mainMat](const ContentRegistry& r) {
                *enemy = EnemySO(enemy->id(), enemy->enemyNumber(), enemy->maxSpeed(), enemy->maxHealth(),
                                 enemy->damage(), r.Find<MaterialData>("material", deathMat),
                                 r.Find<MaterialData>("material", mainMat));
            });
    }
}

void LevelContentReader::ReadCharter(const JsonNode& document, ContentRegistry& registry) {
    document.ExpectObject({"id", "sceneIndex", "levelData"}, "a chapter object");
    auto charter = std::make_shared<CharterData>();
    charter->id = document.Field("id").Id();
    charter->sceneIndex = document.Field("sceneIndex").Int(0);

    auto levels = document.Field("levelData").Items(1, "levels");
    charter->levelData.reserve(levels.size());
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const JsonNode& node = levels[l];
        node.ExpectObject({"maxReward", "weapUnlocked", "waveData"}, "a level object");
        LevelData level;
        level.maxReward = node.Field("maxReward").Int(0);

        JsonNode weapon = node.Field("weapUnlocked");
        if (weapon.missing()) weapon.Fail("is missing", "a weapon id, or null for none");
        if (!weapon.IsNull()) {
            level.weapUnlocked = RecordRef("weapon", weapon.Id());
            // No callback is needed, as the level stores the id itself; this only makes an unknown
            // weapon stop the load.
            registry.Refer(weapon, "weapon", level.weapUnlocked.id());
        }

        auto waves = node.Field("waveData").Items(1, "waves");
        level.waveData = std::make_shared<WaveList>();
        level.waveData->reserve(waves.size());
        // Copies the level into the chapter before its waves exist. That works because both copies
        // share the `waveData` list filled below; any other field must be set before this line or
        // the chapter will not have it.
        charter->levelData.push_back(level);
        for (std::size_t w = 0; w < waves.size(); ++w)
            level.waveData->push_back(ReadWave(waves[w], registry, charter, l, w));
    }
    // Added after its references were queued, which is fine because nothing is resolved until all
    // files are in.
    registry.Add<CharterData>("chapter", charter->id, charter, document.Field("id"));
}

glm::vec4 LevelContentReader::ReadColor(const JsonNode& node) {
    const std::string expected = "a list of 3 or 4 numbers from 0 to 1 (red, green, blue, alpha)";
    if (node.missing()) node.Fail("is missing", expected);
    // The upper limit of 4 keeps the index below inside the vector. The missing test above must
    // come first, since json() dereferences the value.
    if (!node.json().is_array() || node.json().size() < 3 || node.json().size() > 4)
        node.Fail("is " + JsonNode::Describe(node.json()), expected);
    // Starts at 1 in all channels so that a list of three leaves alpha opaque: [0.2, 0.4, 0.6]
    // gives alpha 1.
    glm::vec4 color{1.0f};
    auto items = node.Items(3, "numbers");
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Float enforces the lower bound only, so the upper one is tested separately and the fault
        // names the single channel, such as "color[1]" within its material.
        color[static_cast<int>(i)] = items[i].Float(0.0f);
        if (color[static_cast<int>(i)] > 1.0f)
            items[i].Fail("is " + JsonNode::Describe(items[i].json()), expected);
    }
    return color;
}

}  // namespace wg
