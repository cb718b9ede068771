/*
 * Turns a match into replay bytes as it is played. The constructor writes the header, the record
 * methods append in call order, and Finish returns a closed copy with an end record and checksum.
 * Records lean on state carried from earlier ones (last frame time, last stick, buttons seen), so
 * they can be read only in sequence. A repeated frame time is held back so that the step after it
 * can carry it as a flag.
 */
#include <algorithm>

#include "game/replay/ReplayBytes.h"
#include "game/replay/ReplayFile.h"

namespace wg {

using namespace replaybytes;

namespace {

// The order of the fields is the format: no names are stored for them, and each list is preceded
// by its count.
std::string HeaderBytes(const ReplayHeader& h) {
    std::string bytes(kMagic, sizeof kMagic);
    Out out(bytes);
    out.U16(Replay::kVersion);
    out.U64(h.contentHash);
    out.U64(h.seed);
    out.U64(h.randomState);
    out.U64(h.randomIncrement);
    const ReplayClock& c = h.clock;
    out.F64(c.gameTime);
    out.F64(c.realTime);
    out.U64(c.frameCount);
    out.U64(c.stepCount);
    out.F32(c.timeScale);
    out.F32(c.deltaTime);
    out.F32(c.frameDeltaTime);
    out.F32(c.unscaledDeltaTime);
    out.F32(c.fixedDeltaTime);
    out.Signed(c.maxStepsPerFrame);
    out.F64(c.accumulator);
    out.Text(h.scene);
    out.Signed(h.chapter);
    out.Signed(h.level);
    out.Varint(h.settings.size());
    for (const ReplaySetting& s : h.settings) {
        out.Text(s.key);
        out.Byte(s.isText ? 1 : 0);
        if (s.isText) {
            out.Text(s.text);
        } else {
            out.Signed(s.number);
        }
    }
    out.Varint(h.upgradeLevels.size());
    for (std::int32_t level : h.upgradeLevels) out.Signed(level);
    out.Varint(h.weapons.size());
    for (const ReplayWeapon& weapon : h.weapons) {
        out.Text(weapon.id);
        out.Signed(weapon.level);
    }
    out.Text(h.recordedAt);
    out.Varint(h.checkpointTicks);
    out.Varint(h.parts.size());
    for (const std::string& part : h.parts) out.Text(part);
    return bytes;
}

}  // namespace

ReplayWriter::ReplayWriter(const ReplayHeader& header) {
    const std::string head = HeaderBytes(header);
    _bytes.reserve(std::max<std::size_t>(head.size() * 2, 1 << 16));
    _bytes = head;
}

void ReplayWriter::Put(std::string_view bytes) {
    FlushHeldFrame();
    Grow(bytes);
}

// A frame like the one before is said by the step that follows it, when one does; else
// by a record of its own.
void ReplayWriter::FlushHeldFrame() {
    if (!_frameHeld) return;
    _frameHeld = false;
    const char frame = static_cast<char>(kFrameSame);
    Grow(std::string_view(&frame, 1));
}

void ReplayWriter::Grow(std::string_view bytes) {
    if (_bytes.size() + bytes.size() > _bytes.capacity()) {
        // The new buffer is filled and announced through onMoved while the old one still stands,
        // so whoever holds the pointer never points at freed bytes. The size announced leaves out
        // the bytes about to be appended. At 65530 bytes in a capacity of 65536, ten more ask for
        // 131072.
        std::string grown;
        grown.reserve(std::max(_bytes.capacity() * 2, _bytes.size() + bytes.size()));
        grown.append(_bytes);
        if (onMoved) onMoved(grown.data(), grown.size());
        _bytes.swap(grown);
    }
    _bytes.append(bytes);
}

void ReplayWriter::PutByte(std::uint8_t byte) {
    const char c = static_cast<char>(byte);
    Put(std::string_view(&c, 1));
}

void ReplayWriter::Frame(float dt) {
    std::string record;
    Out out(record);
    // The bits are compared, so 0.0 and -0.0 count as different. Of three equal frames in a row
    // the first gets a full record, the second is held, and the third writes out the second and is
    // held in its place.
    if (_haveDt && BitsAs<std::uint32_t>(dt) == BitsAs<std::uint32_t>(_lastDt)) {
        FlushHeldFrame();
        _frameHeld = true;
        return;
    }
    const std::optional<std::int64_t> tenths = WholeTenths(dt);
    const std::optional<std::int64_t> lastTenths = _haveDt ? WholeTenths(_lastDt) : std::nullopt;
    // A difference of -64 to 63 becomes 0 to 127 and fits in seven bits: two tenths more than the
    // last frame is stored as 66.
    if (tenths && lastTenths && *tenths - *lastTenths >= -64 && *tenths - *lastTenths <= 63) {
        out.Byte(static_cast<std::uint8_t>(kFrameNear | (*tenths - *lastTenths + 64)));
    } else if (const auto micros = WholeMicros(dt)) {
        out.Byte(kFrameMicros);
        // The difference is from the last record of this kind, not from the last frame, since the
        // other forms leave _lastMicros alone.
        out.Signed(*micros - _lastMicros);
        _lastMicros = *micros;
    } else {
        out.Byte(kFrameFloat);
        out.F32(dt);
    }
    _haveDt = true;
    _lastDt = dt;
    Put(record);
}

void ReplayWriter::Step(bool readStick, std::int16_t x, std::int16_t y) {
    const std::uint8_t newFrame = _frameHeld ? kNewFrame : 0;
    // Cleared before the step is put, or Put would write the same frame again as a record of its
    // own.
    _frameHeld = false;
    if (!readStick) {
        PutByte(kStepNone | newFrame);
        return;
    }
    if (_haveStick && x == _lastX && y == _lastY) {
        PutByte(kStepSame | newFrame);
        return;
    }
    std::string record;
    Out out(record);
    out.Byte(kStepStick | newFrame);
    out.Signed(static_cast<std::int64_t>(x) - _lastX);
    out.Signed(static_cast<std::int64_t>(y) - _lastY);
    _haveStick = true;
    _lastX = x;
    _lastY = y;
    Put(record);
}

void ReplayWriter::Action(TapePhase phase, const ReplayAction& action) {
    std::string record;
    Out out(record);
    out.Byte(static_cast<std::uint8_t>(kAction | (static_cast<std::uint8_t>(action.kind) << 2) |
                                       static_cast<std::uint8_t>(phase)));
    if (action.kind == ReplayAction::Kind::Click) {
        // An index equal to the table's size announces a new button, whose name follows. The first
        // button is written as 0 and its name, later as 0 alone; the second starts as 1 and its
        // name.
        std::size_t index = 0;
        while (index < _buttons.size() && _buttons[index] != action.button) ++index;
        out.Varint(index);
        if (index == _buttons.size()) {
            out.Text(action.button);
            _buttons.push_back(action.button);
        }
    }
    Put(record);
}

void ReplayWriter::Checkpoint(const ReplayCheckpoint& checkpoint) {
    std::string record;
    Out out(record);
    out.Byte(kCheckpoint);
    out.Varint(checkpoint.tick);
    for (std::uint64_t part : checkpoint.parts) out.U64(part);
    Put(record);
}

// Works on a copy, so recording can go on afterwards with the held frame still held. The checksum
// covers the bytes before it, end record included.
std::string ReplayWriter::Finish(const ReplayEnd& end) const {
    std::string file = _bytes;
    Out out(file);
    if (_frameHeld) out.Byte(kFrameSame);
    out.Byte(kEnd);
    out.Byte(static_cast<std::uint8_t>(end.how));
    out.Text(end.report);
    out.U64(Checksum(file.data(), file.size()));
    return file;
}

// Needs room for 11 bytes in out: three of end record and eight of checksum, low byte first. The
// sum runs over the written bytes and then those three.
std::size_t ReplayWriter::CrashTail(const char* written, std::size_t size, char* out) {
    out[0] = static_cast<char>(kEnd);
    out[1] = static_cast<char>(ReplayEnd::How::Crashed);
    out[2] = 0;  // no report
    StateHash hash;
    hash.AddBytes(written, size);
    hash.AddBytes(out, 3);
    const std::uint64_t sum = hash.value();
    for (int i = 0; i < 8; ++i) out[3 + i] = static_cast<char>(sum >> (8 * i));
    return kCrashTailSize;
}

}  // namespace wg
