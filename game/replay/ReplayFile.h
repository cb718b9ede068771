#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

// A recorded match: where it started (the runtime's clock and random source, the battle
// scene, the profile it read, the content it ran on), what the player did at each frame
// and fixed step, state hashes every few seconds of game time, and how it ended. The file
// layout is described in docs/replays.md; ReplayWriter makes it, ReadReplay reads it.

// The stick reading is stored on a grid of 1/kStickUnits of its throw; the match reads the
// stick on that grid too (ReplayStick::Snap), so a replay holds exactly what was read.
constexpr int kStickUnits = 2048;

// When a press happened inside a frame: after the platform's events and before the fixed
// steps, inside a fixed step, or after the steps (during the frame's updates).
enum class TapePhase : std::uint8_t { Input = 0, Step = 1, Frame = 2 };

struct ReplayAction {
    // A button clicked, a pause asked for (Escape, the pad's Start, a lost focus), or the
    // game's action button asked for (Space, the pad's South: the hero's skill).
    enum class Kind : std::uint8_t { Click = 0, Pause = 1, Action = 2 };
    Kind kind = Kind::Click;
    // For a click: the button's object as a path of names from its scene root
    // ("Canvas/WinScreen/NextWave/NextWaveButton"); "#n" after a name picks the n-th
    // sibling of that name when there are several.
    std::string button;

    bool operator==(const ReplayAction&) const = default;
};

struct ReplayStep {
    bool readStick = false;  // the hero read the stick in this step (he does while alive)
    std::int16_t x = 0;      // the reading, in stick units, x right and y forward
    std::int16_t y = 0;
    std::vector<ReplayAction> actions;  // presses made inside the step

    bool operator==(const ReplayStep&) const = default;
};

struct ReplayFrame {
    float dt = 0.0f;                   // the real time the frame was given
    std::vector<ReplayAction> before;  // before its fixed steps
    std::vector<ReplayStep> steps;
    std::vector<ReplayAction> after;  // after its fixed steps

    bool operator==(const ReplayFrame&) const = default;
};

// The state hash at the start of a fixed step (`tick` steps after the match began), by
// part, in the order of the header's part names.
struct ReplayCheckpoint {
    std::uint64_t tick = 0;
    std::vector<std::uint64_t> parts;

    std::uint64_t total() const;
    bool operator==(const ReplayCheckpoint&) const = default;
};

struct ReplayClock {
    double gameTime = 0.0;
    double realTime = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t stepCount = 0;
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float frameDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    std::int32_t maxStepsPerFrame = 8;
    double accumulator = 0.0;

    bool operator==(const ReplayClock&) const = default;
};

struct ReplaySetting {
    std::string key;
    bool isText = false;
    std::int32_t number = 0;
    std::string text;

    bool operator==(const ReplaySetting&) const = default;
};

// A weapon the battle was given from its start (a developer's --weapons), at its level.
struct ReplayWeapon {
    std::string id;
    std::int32_t level = 1;

    bool operator==(const ReplayWeapon&) const = default;
};

struct ReplayHeader {
    std::uint64_t contentHash = 0;  // of the content files the match ran on
    std::uint64_t seed = 0;         // the runtime's seed
    std::uint64_t randomState = 0;  // its generator when the match began
    std::uint64_t randomIncrement = 1;
    ReplayClock clock;                        // the runtime's clock when the match began
    std::string scene;                        // the battle scene's name
    std::int32_t chapter = 1;                 // 1-based
    std::int32_t level = 1;                   // 1-based
    std::vector<ReplaySetting> settings;      // the stored profile as the match found it
    std::vector<std::int32_t> upgradeLevels;  // the owned upgrade levels, in the shop's order
    std::vector<ReplayWeapon> weapons;        // the battle's given weapons; none for a player's battle
    std::string recordedAt;                   // UTC, "yyyy-MM-dd HH:mm:ss"
    std::uint32_t checkpointTicks = 250;      // steps between checkpoints
    std::vector<std::string> parts;           // names of the state hash's parts

    bool operator==(const ReplayHeader&) const = default;
};

struct ReplayEnd {
    enum class How : std::uint8_t { Finished = 0, Crashed = 1 };
    How how = How::Finished;
    std::string report;  // the match's closing JSON line; empty after a crash

    bool operator==(const ReplayEnd&) const = default;
};

struct Replay {
    static constexpr std::uint16_t kVersion = 1;

    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayCheckpoint> checkpoints;  // in tick order
    ReplayEnd end;

    std::uint64_t ticks() const;  // fixed steps recorded
    bool operator==(const Replay&) const = default;
};

// Writes a replay as the match goes: the header at once, then each frame, step, press and
// checkpoint in the order they happen. Bytes() is always a replay cut short (less, at most,
// the frame just begun); Finish gives the whole file.
class ReplayWriter {
public:
    explicit ReplayWriter(const ReplayHeader& header);

    void Frame(float dt);
    // A step's close: whether the hero read the stick, and what.
    void Step(bool readStick, std::int16_t x, std::int16_t y);
    void Action(TapePhase phase, const ReplayAction& action);
    void Checkpoint(const ReplayCheckpoint& checkpoint);

    // The file: what was written, the ending and the checksum.
    std::string Finish(const ReplayEnd& end) const;

    const std::string& Bytes() const { return _bytes; }
    // Called with the new bytes each time the buffer moves (before the old one is freed),
    // so that a crash handler never reads freed memory.
    std::function<void(const char* data, std::size_t size)> onMoved;

    // The tail that ends a replay (the ending's record and the checksum over `written` and
    // it), into `out`, which must hold kCrashTailSize bytes; no allocation, so a crash
    // handler may call it. Returns the tail's length.
    static constexpr std::size_t kCrashTailSize = 3 + 8;
    static std::size_t CrashTail(const char* written, std::size_t size, char* out);

private:
    void Put(std::string_view bytes);
    void Grow(std::string_view bytes);
    void FlushHeldFrame();
    void PutByte(std::uint8_t byte);

    std::string _bytes;
    bool _frameHeld = false;  // a frame like the one before, not yet written
    bool _haveDt = false;
    float _lastDt = 0.0f;
    std::int64_t _lastMicros = 0;
    bool _haveStick = false;
    std::int16_t _lastX = 0;
    std::int16_t _lastY = 0;
    std::vector<std::string> _buttons;  // paths already named, by index
};

// The bytes of a whole replay.
std::string EncodeReplay(const Replay& replay);

struct ReplayReadResult {
    std::optional<Replay> replay;
    std::string error;  // why there is none: says what is wrong and where
};

// Reads a replay file's bytes. Anything that is not a whole, undamaged replay of this
// format version is refused with a message (never a crash): another file type, another
// version, a file cut short, a checksum that does not match, a value out of its range.
ReplayReadResult ReadReplay(std::string_view bytes);

}  // namespace wg
