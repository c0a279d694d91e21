#include "platform/desktop/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace desktop {

namespace {

// Whether a sound server or card may be there. Without either, asking the
// real drivers only fills the log with their complaints.
bool MayHaveSound() {
    if (SDL_getenv("SDL_AUDIODRIVER") != nullptr || SDL_getenv("PULSE_SERVER") != nullptr) {
        return true;
    }
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) {
        return true;
    }
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr &&
           (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec) ||
            std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec));
}

}  // namespace

SdlAudio::SdlAudio() {
    auto tryOpen = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        // Mono, as every clip is: the clips play as they are, with no copy
        // converted to the device's channels (SDL spreads the mix to the
        // device's speakers, as a converted copy had it, each channel alike).
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_QuerySpec(&frequency_, &format_, &channels_);
        return true;
    };
    open_ = MayHaveSound() && tryOpen();
    if (!open_) {
        // No sound card (a build machine, a virtual display): the silent
        // driver keeps every code path running.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = tryOpen();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    }
    if (!open_) {
        SDL_Log("audio: unavailable: %s", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, converted] : chunks_) {
            Mix_FreeChunk(converted->chunk);
        }
        Mix_CloseAudio();
    }
}

std::string SdlAudio::driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

int SdlAudio::OpenChannel(const std::string& name) {
    int id = nextChannel_++;
    Channel channel;
    channel.name = name;
    if (open_) {
        // Mixer channels are numbered from 0; keep one per engine channel.
        int count = Mix_AllocateChannels(-1);
        channel.mix = count;
        Mix_AllocateChannels(count + 1);
    }
    slots_[id] = channel;
    return id;
}

void SdlAudio::CloseChannel(int channel) {
    Stop(channel);
    slots_.erase(channel);
}

SdlAudio::Channel* SdlAudio::Find(int channel) {
    auto it = slots_.find(channel);
    return it == slots_.end() || it->second.mix < 0 ? nullptr : &it->second;
}

const SdlAudio::Converted* SdlAudio::Convert(const engine::ClipPtr& clip) {
    auto& slot = chunks_[clip.get()];
    if (slot && !slot->clip.expired()) {
        return slot.get();
    }
    if (slot) {
        // The address was reused by a new clip: the old chunk must be silent first.
        for (auto& [id, ch] : slots_) {
            if (ch.playing == slot.get()) {
                Mix_HaltChannel(ch.mix);
                ch.playing = nullptr;
            }
        }
        Mix_FreeChunk(slot->chunk);
        slot.reset();
    }
    auto converted = std::make_unique<Converted>();
    converted->clip = clip;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_,
                                  static_cast<Uint8>(channels_), frequency_);
    if (built < 0) {
        return nullptr;
    }
    int length = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
    if (built == 0) {
        // Already in the device's format: the mixer reads the clip's own
        // samples (it never writes to a chunk), which are kept alive here.
        if (length == 0) {
            return nullptr;
        }
        converted->kept = clip;
        converted->chunk = Mix_QuickLoad_RAW(
            reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data())),
            static_cast<Uint32>(length));
        converted->milliseconds = static_cast<Uint32>(clip->seconds() * 1000.0);
        slot = std::move(converted);
        return slot->chunk ? slot.get() : nullptr;
    }
    converted->bytes.resize(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    if (length > 0) {
        std::memcpy(converted->bytes.data(), clip->samples.data(),
                    static_cast<std::size_t>(length));
    }
    cvt.buf = converted->bytes.data();
    cvt.len = length;
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
        return nullptr;
    }
    converted->bytes.resize(static_cast<std::size_t>(built > 0 ? cvt.len_cvt : length));
    if (converted->bytes.empty()) {
        return nullptr;
    }
    converted->chunk =
        Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    converted->milliseconds = static_cast<Uint32>(clip->seconds() * 1000.0);
    slot = std::move(converted);
    return slot->chunk ? slot.get() : nullptr;
}

void SdlAudio::Play(int channel, const engine::ClipPtr& clip, bool loop, float volume) {
    Channel* ch = Find(channel);
    if (!ch || !clip) {
        return;
    }
    ch->loop = loop;
    ch->volume = volume;
    const Converted* converted = Convert(clip);
    if (!converted) {
        return;
    }
    Mix_Volume(ch->mix, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(ch->mix, converted->chunk, loop ? -1 : 0);
    ch->playing = converted;
    ch->startedAt = SDL_GetTicks();
}

void SdlAudio::Pause(int channel) {
    if (Channel* ch = Find(channel)) {
        Mix_Pause(ch->mix);
    }
}

void SdlAudio::Resume(int channel) {
    if (Channel* ch = Find(channel)) {
        Mix_Resume(ch->mix);
    }
}

void SdlAudio::Stop(int channel) {
    if (Channel* ch = Find(channel)) {
        Mix_HaltChannel(ch->mix);
        ch->playing = nullptr;
    }
}

void SdlAudio::SetVolume(int channel, float volume) {
    if (Channel* ch = Find(channel)) {
        ch->volume = volume;
        Mix_Volume(ch->mix, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
}

void SdlAudio::SetLoop(int channel, bool loop) {
    Channel* ch = Find(channel);
    if (!ch || ch->loop == loop) {
        return;
    }
    ch->loop = loop;
    if (!ch->playing || !Mix_Playing(ch->mix) || ch->playing->milliseconds == 0) {
        return;
    }
    // A looping clip told to stop looping ends with its current pass.
    Uint32 length = ch->playing->milliseconds;
    Uint32 into = (SDL_GetTicks() - ch->startedAt) % length;
    if (!loop) {
        Mix_ExpireChannel(ch->mix, static_cast<int>(length - into));
    } else {
        // SDL_mixer cannot change the loop count of a playing chunk, so the
        // clip starts again, looping.
        Mix_ExpireChannel(ch->mix, -1);
        Mix_PlayChannel(ch->mix, ch->playing->chunk, -1);
        ch->startedAt = SDL_GetTicks();
    }
}

bool SdlAudio::Playing(int channel) const {
    auto it = slots_.find(channel);
    return it != slots_.end() && it->second.mix >= 0 && Mix_Playing(it->second.mix) != 0 &&
           Mix_Paused(it->second.mix) == 0;
}

std::size_t SdlAudio::bufferBytes() const {
    std::size_t bytes = 0;
    for (const auto& [clip, converted] : chunks_) {
        bytes += converted ? converted->bytes.size() : 0;
    }
    return bytes;
}

}  // namespace desktop
