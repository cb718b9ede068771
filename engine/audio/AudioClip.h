#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wg {

// Mono samples in -1..1 at their own rate; the mixer converts to the device's rate.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class AudioGroup { Effects, Music };

}  // namespace wg
