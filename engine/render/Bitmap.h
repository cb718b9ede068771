#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

// An RGBA8 picture, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    std::vector<std::uint8_t>& Pixels() { return _pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    void Resize(int width, int height);
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 rgba);
    void FlipVertically();

    // The format follows the extension: .png or .ppm (alpha dropped). Returns false and
    // fills error when the file cannot be written.
    bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
    // Reads a binary PPM (P6) written by Save.
    static bool LoadPpm(const std::filesystem::path& path, Bitmap& out, std::string* error = nullptr);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace wg
