#pragma once

#include <memory>

#include "game/content/ContentKind.h"

namespace wg {

class GameContent;
struct SkillsData;

// Reads content/skills.json: every hero's skill (kind "skills", id "main"), each
// naming its kind, reload time, button picture, sound, colour and the kind's own
// values.
class SkillContentReader {
public:
    static ContentKind Kind();
    static void Read(const JsonNode& document, ContentRegistry& registry);
    static std::shared_ptr<const SkillsData> Find(const GameContent& content);
};

}  // namespace wg
