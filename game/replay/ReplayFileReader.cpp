/*
 * Turns the bytes of a replay file back into a Replay, or into a message saying why it cannot.
 * ReadReplay checks the file type and version, then ReadHeader and ReadBody pull values in file
 * order through one In cursor, and the checksum is compared last. Frame times, stick readings and
 * button names are stored relative to earlier records, so the body can be read only from its
 * start. A fault found while parsing is thrown as a Refusal and becomes the result's error in
 * ReadReplay.
 */
#include <cstdio>

#include "game/replay/ReplayBytes.h"
#include "game/replay/ReplayFile.h"

namespace wg {

using namespace replaybytes;

namespace {

// Carries the finished message from the depth of the parse to ReadReplay, so the functions between
// need no error returns.
struct Refusal {
    std::string message;
};

// A reader that refuses, by throwing a Refusal, anything past the end or out of range.
class In {
public:
    // `start` must not lie past the end of `bytes`. The view is not a copy, so the caller's bytes
    // must outlive the reader.
    In(std::string_view bytes, std::size_t start) : _bytes(bytes), _at(start) {}

    std::size_t offset() const { return _at; }
    // Cannot wrap below zero, as each read checks the size before it moves _at.
    std::size_t left() const { return _bytes.size() - _at; }

    [[noreturn]] void CutShort(const char* inside) const {
        throw Refusal{"the replay is cut short: its " + std::to_string(_bytes.size()) + " bytes end inside " +
                      inside + " (a truncated file)"};
    }
    // The byte named is where the cursor stands, usually just past the bad value. It counts from
    // the file's start, since the reader holds the whole file and not just the part after the file
    // type.
    [[noreturn]] void Damaged(const std::string& what) const {
        throw Refusal{"the replay is damaged at byte " + std::to_string(_at) + ": " + what};
    }

    std::uint8_t Byte(const char* what) {
        if (_at >= _bytes.size()) CutShort(what);
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    // Seven bits a byte, lowest first, with the high bit saying that more follow: 0xAC 0x02 gives
    // 44 + (2 << 7) = 300.
    std::uint64_t Varint(const char* what) {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte(what);
            // Nine bytes have filled 63 bits, so the tenth may add just one. A larger value, or a
            // further continuation bit, would not fit in 64 bits.
            if (shift == 63 && b > 1) Damaged(std::string(what) + " is a number too large");
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        Damaged(std::string(what) + " is a number too large");
    }
    std::int64_t Signed(const char* what) { return UnZigZag(Varint(what)); }
    // The range is tested on the 64-bit value, before the cast could cut it down to something that
    // looks valid. `least` and `most` must themselves fit in 32 bits.
    std::int32_t Int32(const char* what, std::int64_t least, std::int64_t most) {
        const std::int64_t v = Signed(what);
        if (v < least || v > most)
            Damaged(std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(least) +
                    ".." + std::to_string(most));
        return static_cast<std::int32_t>(v);
    }
    std::uint64_t Count(const char* what, std::size_t most) {
        const std::uint64_t n = Varint(what);
        // Tested before the bytes left, so an absurd count is called damage and not a cut file.
        if (n > most) Damaged(std::string(what) + " of " + std::to_string(n) + " cannot be");
        // Every element takes at least a byte, so a count past what is left is a file cut short.
        if (n > left()) CutShort(what);
        return n;
    }
    std::uint16_t U16(const char* what) {
        // Read in a statement of its own: C++ does not fix which operand of | is evaluated first,
        // and two Byte calls in one expression could swap the halves.
        const std::uint16_t low = Byte(what);
        return static_cast<std::uint16_t>(low | (Byte(what) << 8));
    }
    std::uint64_t U64(const char* what) {
        if (left() < 8) CutShort(what);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(Byte(what)) << (8 * i);
        return v;
    }
    // Takes the bits as they are, so NaN and infinity pass through. The header's reads wrap it in
    // Finite, and the frame record makes its own test.
    float F32(const char* what) {
        if (left() < 4) CutShort(what);
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte(what)) << (8 * i);
        return BitsAs<float>(bits);
    }
    double F64(const char* what) { return BitsAs<double>(U64(what)); }
    float Finite(float v, const char* what) {
        if (!std::isfinite(v)) Damaged(std::string(what) + " is not a finite number");
        return v;
    }
    double Finite(double v, const char* what) {
        if (!std::isfinite(v)) Damaged(std::string(what) + " is not a finite number");
        return v;
    }
    std::string Text(const char* what) {
        const std::uint64_t n = Varint(what);
        // Both tests come before the copy, so a damaged length can neither ask for a huge string
        // nor run past the end.
        if (n > kMaxText) Damaged(std::string(what) + " of " + std::to_string(n) + " bytes is too long");
        if (n > left()) CutShort(what);
        std::string s(_bytes.substr(_at, static_cast<std::size_t>(n)));
        _at += static_cast<std::size_t>(n);
        return s;
    }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
};

// The order of these reads is the file's layout: the fields carry no tags, so moving one line
// would misread all that follows.
ReplayHeader ReadHeader(In& in) {
    ReplayHeader h;
    h.contentHash = in.U64("the content hash");
    h.seed = in.U64("the seed");
    h.randomState = in.U64("the random state");
    h.randomIncrement = in.U64("the random increment");
    // The lowest bit decides: the default increment of 1 passes, 0 is refused.
    if ((h.randomIncrement & 1u) == 0) in.Damaged("the random generator's increment is even");
    ReplayClock& c = h.clock;
    c.gameTime = in.Finite(in.F64("the clock"), "the clock's game time");
    c.realTime = in.Finite(in.F64("the clock"), "the clock's real time");
    c.frameCount = in.U64("the clock");
    c.stepCount = in.U64("the clock");
    c.timeScale = in.Finite(in.F32("the clock"), "the clock's time scale");
    c.deltaTime = in.Finite(in.F32("the clock"), "the clock's delta time");
    c.frameDeltaTime = in.Finite(in.F32("the clock"), "the clock's frame time");
    c.unscaledDeltaTime = in.Finite(in.F32("the clock"), "the clock's real frame time");
    c.fixedDeltaTime = in.Finite(in.F32("the clock"), "the clock's fixed step");
    if (!(c.fixedDeltaTime > 0.0f)) in.Damaged("the fixed step is not above 0");
    c.maxStepsPerFrame = in.Int32("the steps per frame", 1, 10000);
    c.accumulator = in.Finite(in.F64("the clock"), "the clock's step accumulator");
    h.scene = in.Text("the scene name");
    if (h.scene.empty()) in.Damaged("the scene name is empty");
    h.chapter = in.Int32("the chapter", 1, 1000);
    h.level = in.Int32("the level", 1, 100000);
    // The text limit, 65536, serves here as the cap on a count.
    const std::uint64_t settings = in.Count("the number of profile values", kMaxText);
    for (std::uint64_t i = 0; i < settings; ++i) {
        ReplaySetting s;
        s.key = in.Text("a profile value's name");
        const std::uint8_t type = in.Byte("a profile value");
        if (type > 1) in.Damaged("a profile value has type " + std::to_string(type));
        // Type 0 is a number and 1 a text. The member not used keeps its default.
        s.isText = type == 1;
        if (s.isText) {
            s.text = in.Text("a profile value");
        } else {
            s.number = in.Int32("a profile value", INT32_MIN, INT32_MAX);
        }
        h.settings.push_back(std::move(s));
    }
    const std::uint64_t upgrades = in.Count("the number of upgrade levels", 64);
    for (std::uint64_t i = 0; i < upgrades; ++i)
        h.upgradeLevels.push_back(in.Int32("an upgrade level", INT32_MIN, INT32_MAX));
    const std::uint64_t weapons = in.Count("the number of weapons given", 64);
    for (std::uint64_t i = 0; i < weapons; ++i) {
        ReplayWeapon weapon;
        weapon.id = in.Text("a given weapon");
        weapon.level = in.Int32("a given weapon's level", 1, 3);
        h.weapons.push_back(std::move(weapon));
    }
    h.recordedAt = in.Text("the recording time");
    h.checkpointTicks = static_cast<std::uint32_t>(in.Varint("the checkpoint interval"));
    if (h.checkpointTicks == 0 || h.checkpointTicks > 1000000)
        in.Damaged("the checkpoint interval cannot be");
    // This count also sets how many hashes ReadBody takes for each checkpoint, which stores no
    // count of its own.
    const std::uint64_t parts = in.Count("the number of state parts", kMaxParts);
    for (std::uint64_t i = 0; i < parts; ++i) h.parts.push_back(in.Text("a state part's name"));
    return h;
}

std::int16_t Stick(In& in, std::int64_t last, const char* what) {
    // The widest honest change is from one end of the throw to the other, 2048 to -2048, which is
    // -4096 and still accepted.
    const std::int64_t change = in.Signed(what);
    // Checked before the sum, which a change from a damaged file could overflow.
    const bool far = change < -2 * kStickUnits || change > 2 * kStickUnits;
    // When the change is too far, v holds the change itself, just to be shown in the message.
    const std::int64_t v = far ? change : last + change;
    if (far || v < -kStickUnits || v > kStickUnits)
        in.Damaged(std::string(what) + " reads " + std::to_string(v) + " units, past the stick's throw of " +
                   std::to_string(kStickUnits));
    return static_cast<std::int16_t>(v);
}

// Reads records until the ending, the one way out besides a refusal. `phase` tracks how far the
// current frame has got, so that presses, steps and checkpoints are accepted only in an order a
// frame can have. The last* values and the button table must change exactly as the writer's did,
// or later records would decode wrongly.
Replay ReadBody(In& in, ReplayHeader header) {
    Replay replay;
    replay.header = std::move(header);
    std::vector<std::string> buttons;
    bool haveDt = false;
    float lastDt = 0.0f;
    // Moved by kFrameMicros records alone, not by the other frame kinds. The first such record is
    // therefore a change from 0: 16667 gives a dt of 0.016667 seconds.
    std::int64_t lastMicros = 0;
    std::int16_t lastX = 0, lastY = 0;
    bool haveStick = false;
    std::uint64_t tick = 0;
    TapePhase phase = TapePhase::Input;

    for (;;) {
        const std::uint8_t op = in.Byte("its records (no ending)");
        // Tested before the check for a first frame, so a replay without frames is accepted.
        if (op == kEnd) {
            const std::uint8_t how = in.Byte("its ending");
            if (how > 1) in.Damaged("the ending is of kind " + std::to_string(how));
            replay.end.how = static_cast<ReplayEnd::How>(how);
            replay.end.report = in.Text("its closing report");
            return replay;
        }
        // Any byte with the high bit set is a near frame, its low seven bits being the change. The
        // other records all lie below 0x80.
        if (op == kFrameSame || op == kFrameMicros || op == kFrameFloat || (op & kFrameNear)) {
            float dt = 0.0f;
            if (op & kFrameNear) {
                // The base is worked out from the last dt, whichever record gave it, and exists
                // only if that dt is exactly a number of tenths.
                const std::optional<std::int64_t> last = haveDt ? WholeTenths(lastDt) : std::nullopt;
                if (!last) in.Damaged("a frame time changes from one it cannot change from");
                // After a dt of 0.0167 (167 tenths), the byte 0xC1 gives 167 + 65 - 64 = 168, a dt
                // of 0.0168.
                const std::int64_t tenths = *last + (op & 0x7F) - 64;
                if (tenths < 0) in.Damaged("a frame time cannot be");
                dt = static_cast<float>(static_cast<double>(tenths) / 1e4);
            } else if (op == kFrameSame) {
                if (!haveDt) in.Damaged("the first frame repeats a frame time it has not got");
                dt = lastDt;
            } else if (op == kFrameMicros) {
                const std::int64_t change = in.Signed("a frame time");
                // Bounding the change first keeps the sum below from overflowing, as lastMicros is
                // already within 0..kMaxMicros.
                if (change < -kMaxMicros || change > kMaxMicros) in.Damaged("a frame time cannot be");
                lastMicros += change;
                if (lastMicros < 0 || lastMicros > kMaxMicros) in.Damaged("a frame time cannot be");
                dt = FromMicros(lastMicros);
            } else {
                dt = in.F32("a frame time");
                if (!std::isfinite(dt) || dt < 0.0f || dt > 3600.0f) in.Damaged("a frame time cannot be");
            }
            haveDt = true;
            lastDt = dt;
            replay.frames.push_back(ReplayFrame{dt, {}, {}, {}});
            phase = TapePhase::Input;
            continue;
        }
        // 0x51 becomes 0x11, a step with the new-frame bit. A byte such as 0x70 becomes 0x30,
        // which is no step, and is refused further down because the later tests look at `op`
        // itself.
        const auto stepOp = static_cast<std::uint8_t>(op & ~kNewFrame);
        const bool isStep = stepOp == kStepNone || stepOp == kStepSame || stepOp == kStepStick;
        if (isStep && (op & kNewFrame)) {
            if (!haveDt) in.Damaged("the first frame repeats a frame time it has not got");
            // One byte opens the frame and closes its first step. `tick` runs on, since it counts
            // steps from the match's start and not the frame's.
            replay.frames.push_back(ReplayFrame{lastDt, {}, {}, {}});
            phase = TapePhase::Input;
        }
        if (replay.frames.empty()) {
            in.Damaged("a record comes before the first frame");
        }
        ReplayFrame& frame = replay.frames.back();
        if (isStep) {
            if (phase == TapePhase::Frame) in.Damaged("a step follows the frame's updates");
            ReplayStep step;
            // A step without a reading leaves lastX and lastY alone, so a later kStepSame still
            // repeats the reading from before it.
            if (stepOp != kStepNone) {
                if (stepOp == kStepStick) {
                    lastX = Stick(in, lastX, "a stick reading");
                    lastY = Stick(in, lastY, "a stick reading");
                    haveStick = true;
                } else if (!haveStick) {
                    in.Damaged("a step repeats a stick reading it has not got");
                }
                step.readStick = true;
                step.x = lastX;
                step.y = lastY;
            }
            frame.steps.push_back(std::move(step));
            ++tick;
            phase = TapePhase::Step;
            continue;
        }
        // The low four bits hold kind and moment: 0x25 is kind 1 at moment 1, a pause inside a
        // step. The value 3 is refused for both, so the casts below yield named enumerators.
        if ((op & 0xF0) == kAction) {
            ReplayAction action;
            const auto kind = static_cast<std::uint8_t>((op >> 2) & 3);
            if (kind > 2) in.Damaged("a press is of kind " + std::to_string(kind));
            const auto when = static_cast<std::uint8_t>(op & 3);
            if (when > 2) in.Damaged("a press has no such moment");
            action.kind = static_cast<ReplayAction::Kind>(kind);
            if (action.kind == ReplayAction::Kind::Click) {
                const std::uint64_t index = in.Varint("a press");
                if (index > buttons.size()) in.Damaged("a press names button " + std::to_string(index));
                // An index equal to the table's size introduces a name, whose text follows. The
                // first click is index 0 with its path; the same button later is index 0 alone.
                if (index == buttons.size()) buttons.push_back(in.Text("a button's name"));
                action.button = buttons[static_cast<std::size_t>(index)];
                if (action.button.empty()) in.Damaged("a press names no button");
            }
            const auto moment = static_cast<TapePhase>(when);
            if (moment == TapePhase::Input) {
                if (phase != TapePhase::Input) in.Damaged("a press before the steps comes after one");
                frame.before.push_back(std::move(action));
            } else if (moment == TapePhase::Step) {
                if (phase != TapePhase::Step) in.Damaged("a press inside a step comes outside one");
                // There is a step to attach to: phase is Step only after one was added to this
                // very frame, and a new frame sets it back to Input.
                frame.steps.back().actions.push_back(std::move(action));
            } else {
                // Allowed straight from Input too, as a frame may have no steps. From here until
                // the next frame, steps, checkpoints and earlier-phase presses are refused.
                phase = TapePhase::Frame;
                frame.after.push_back(std::move(action));
            }
            continue;
        }
        if (op == kCheckpoint) {
            if (phase == TapePhase::Frame) in.Damaged("a checkpoint follows the frame's updates");
            ReplayCheckpoint checkpoint;
            checkpoint.tick = in.Varint("a checkpoint");
            // `tick` is the number of steps read so far, so after 250 steps the checkpoint must
            // say 250: it describes the start of the step to come.
            if (checkpoint.tick != tick)
                in.Damaged("a checkpoint says tick " + std::to_string(checkpoint.tick) + " at tick " +
                           std::to_string(tick));
            // Looking at the last one is enough, because `tick` never goes down; the list thus
            // ends up in tick order.
            if (!replay.checkpoints.empty() && replay.checkpoints.back().tick == tick)
                in.Damaged("two checkpoints at tick " + std::to_string(tick));
            for (std::size_t i = 0; i < replay.header.parts.size(); ++i)
                checkpoint.parts.push_back(in.U64("a checkpoint"));
            replay.checkpoints.push_back(std::move(checkpoint));
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", op);
        in.Damaged(std::string("there is no record of kind ") + hex);
    }
}

}  // namespace

ReplayReadResult ReadReplay(std::string_view bytes) {
    ReplayReadResult result;
    // The size test comes first, so memcmp never reads past a short input.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        // Input that is a mere beginning of the file type, such as "WGR" or nothing at all, counts
        // as cut short; anything else is another kind of file.
        result.error = bytes.size() < sizeof kMagic && std::string_view(kMagic, bytes.size()) == bytes
                           ? "the replay is cut short: its " + std::to_string(bytes.size()) +
                                 " bytes end inside its file type (a truncated file)"
                           : "this is not a replay file (it does not begin with WGREPLAY)";
        return result;
    }
    try {
        In in(bytes, sizeof kMagic);
        const std::uint16_t version = in.U16("its format version");
        // Checked before the header, whose fields are read by this version's layout.
        if (version != Replay::kVersion) {
            result.error = "the replay is of format version " + std::to_string(version) +
                           "; this game plays version " + std::to_string(Replay::kVersion) + " replays";
            return result;
        }
        ReplayHeader header = ReadHeader(in);
        Replay replay = ReadBody(in, std::move(header));
        // Taken before the checksum is read, as the sum covers everything from the file type up to
        // here but not itself.
        const std::size_t bodyEnd = in.offset();
        const std::uint64_t stored = in.U64("its checksum");
        if (in.left() > 0) {
            result.error = "the replay has " + std::to_string(in.left()) + " bytes after its end";
            return result;
        }
        // The body's length is known only once it is parsed, so this comes last. It catches damage
        // that still parses, such as a changed digit in a report.
        if (Checksum(bytes.data(), bodyEnd) != stored) {
            result.error = "the replay is damaged: its checksum does not match its contents";
            return result;
        }
        // Set after all the checks, so a refused file never leaves a half-read replay in the
        // result.
        result.replay = std::move(replay);
    } catch (const Refusal& refusal) {
        result.error = refusal.message;
    }
    return result;
}

}  // namespace wg
