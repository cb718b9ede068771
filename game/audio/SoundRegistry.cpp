/*
 * Keeps a table of recipes by name and turns an entry into a clip on demand. Add fills it while
 * the sound files' globals initialise; Get looks up the entry, then builds or reuses its clip
 * under one mutex. The other queries read the table without synthesising anything.
 */
#include "game/audio/SoundRegistry.h"

#include <memory>
#include <mutex>

#include "engine/audio/Synth.h"
#include "engine/core/NamedRegistry.h"

namespace wg {

namespace {

struct Entry {
    SoundRecipe recipe;
    SoundUse use;
    // Made on first use; the sound card's thread may ask too.
    mutable AudioClipRef clip;
};

// A function-local static is built on first call, so Add works whichever file's initialisers run
// first.
NamedRegistry<Entry>& Entries() {
    static NamedRegistry<Entry> entries("sound");
    return entries;
}

std::mutex& MakeMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

bool SoundRegistry::Add(std::string_view name, SoundRecipe recipe, SoundUse use) {
    Entries().Add(std::string(name), {recipe, use, nullptr});
    return true;
}

AudioClipRef SoundRegistry::Get(std::string_view name) {
    const std::ptrdiff_t index = Entries().IndexOf(name);
    if (index < 0) return nullptr;
    const Entry& entry = Entries().at(static_cast<std::size_t>(index));
    // Held through synthesis, so a second caller waits instead of building a duplicate; a recipe
    // must not call Get, as the mutex isn't recursive.
    std::lock_guard lock(MakeMutex());
    if (!entry.clip) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = Entries().NameAt(static_cast<std::size_t>(index));
        clip->sampleRate = Synth::kSampleRate;
        clip->samples = entry.recipe();
        entry.clip = std::move(clip);
    }
    return entry.clip;
}

bool SoundRegistry::Has(std::string_view name) {
    return Entries().Find(name) != nullptr;
}

bool SoundRegistry::IsMusic(std::string_view name) {
    const Entry* entry = Entries().Find(name);
    return entry && entry->use == SoundUse::Music;
}

std::vector<std::string> SoundRegistry::Names() {
    return Entries().Names();
}

}  // namespace wg
