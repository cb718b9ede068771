/*
 * Holds an RGBA8 picture as one tightly packed byte array, four bytes a pixel and row after row,
 * and moves it to and from disk. Save encodes the whole picture in memory, as PNG or PPM, before
 * WriteFile opens the target, so a failed encoding leaves an existing file alone. LoadPpm checks
 * the header, then widens RGB triples to RGBA. Both report failure by returning false, with the
 * reason in an optional string.
 */
#include "engine/render/Bitmap.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace wg {

Bitmap::Bitmap(int width, int height) {
    Resize(width, height);
}

// Discards the old picture: every pixel becomes transparent black, even when the size stays the
// same. Negative sizes count as 0.
void Bitmap::Resize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
}

// The caller keeps x and y inside the picture, as the index is not checked. With a width of 10,
// pixel (3, 2) is number 23 and starts at byte 92.
glm::u8vec4 Bitmap::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 rgba) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    _pixels[i] = rgba.x;
    _pixels[i + 1] = rgba.y;
    _pixels[i + 2] = rgba.z;
    _pixels[i + 3] = rgba.w;
}

void Bitmap::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in, so the middle row of an odd height stays put: height 5 swaps
    // 0 with 4 and 1 with 3.
    for (int y = 0; y < _height / 2; ++y) {
        std::uint8_t* a = _pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = _pixels.data() + static_cast<std::size_t>(_height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

namespace {

// The PNG writer may deliver its output in several pieces, so each is appended to the string
// passed as context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Writes the whole picture, or says why not in the system's words
// ("No such file or directory", "No space left on device").
bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // write may accept fewer bytes than asked, so the loop carries on from the first unwritten
    // one.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written; the same range is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            // The message is built before close, which could overwrite errno.
            why = "cannot write " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    // Some file systems report a delayed write error only at close, so success is not claimed
    // before it.
    if (::close(fd) != 0) {
        why = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool Bitmap::Save(const std::filesystem::path& path, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (Empty()) return fail("the image is empty");
    std::string ext = path.extension().string();
    // Lower-casing lets .PNG match too. The unsigned char parameter matters because tolower is
    // undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string bytes;
    if (ext == ".png") {
        if (!stbi_write_png_to_func(AppendBytes, &bytes, _width, _height, 4, _pixels.data(), _width * 4))
            return fail("cannot encode " + path.string() + " as PNG");
    } else if (ext == ".ppm") {
        bytes = "P6\n" + std::to_string(_width) + ' ' + std::to_string(_height) + "\n255\n";
        // Three of every four bytes are kept, so a 2 by 1 picture turns 8 stored bytes into 6
        // after the header.
        bytes.reserve(bytes.size() + _pixels.size() / 4 * 3);
        for (std::size_t i = 0; i < _pixels.size(); i += 4)
            bytes.append(reinterpret_cast<const char*>(&_pixels[i]), 3);
    } else {
        return fail("unknown picture format '" + ext + "' (expected .png or .ppm)");
    }
    std::string why;
    if (!WriteFile(path, bytes, why)) return fail(why);
    return true;
}

bool Bitmap::LoadPpm(const std::filesystem::path& path, Bitmap& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path.string());
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    // A failed extraction leaves a zero or an empty magic and is rejected here as well. The size
    // cap comes before the allocations: the largest accepted picture takes 1 GiB as RGBA.
    if (magic != "P6" || w <= 0 || h <= 0 || maxValue != 255 || w > 16384 || h > 16384)
        return fail("not a binary 8-bit PPM: " + path.string());
    // Skips the single whitespace byte after 255; otherwise it would be read as the first red
    // value and shift every channel.
    in.get();
    // Failures above leave out untouched; a truncated file leaves it blank at the new size.
    out.Resize(w, h);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size())))
        return fail("truncated PPM: " + path.string());
    for (std::size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        out._pixels[j] = rgb[i];
        out._pixels[j + 1] = rgb[i + 1];
        out._pixels[j + 2] = rgb[i + 2];
        out._pixels[j + 3] = 255;
    }
    return true;
}

}  // namespace wg
