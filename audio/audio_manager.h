#pragma once

#include <cstddef>
#include <memory>

#include "audio/sound_synth.h"
#include "platform/engine/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

// The long-lived owner of the two audio channels, music and effects, of the
// found word's vibration, and of the player's switches for the three, kept in
// the preference store.
class AudioManager : public engine::Component {
  public:
    static inline engine::Ref<AudioManager> instance;

    // The sound of a found word.
    engine::ClipPtr WordRightClip;
    // The sound of a selection starting or its end cell moving.
    engine::ClipPtr LinkWordClip;
    // The sound of a selection that is no word of the level.
    engine::ClipPtr WordWrongClip;
    // The sound of gold shown as earned (the level's settlement).
    engine::ClipPtr RewardClip;
    // The tick of each of a countdown's last seconds.
    engine::ClipPtr TickClip;
    // The music channel, looping its clip.
    engine::Ref<engine::AudioSource> MusicSource;
    // The effect channel: one effect at a time, each cutting off the last.
    engine::Ref<engine::AudioSource> EffectSource;

    // Whether the music is made (it is, some frames after the first) and on its channel.
    bool musicMade() const { return MusicSource && MusicSource->clip() != nullptr; }

    // Makes the rest of the music at once and starts it: for benchmarks of steady frames,
    // which must not count the work the game spreads over its first seconds.
    void FinishMusic();

    bool GetMusicState() const;
    // On starts (or resumes) the music and stores 1; off pauses it and stores 0.
    void SetMusicState(bool state);
    bool GetEffectState() const;
    // Only stores the switch: effects play on demand.
    void SetEffectState(bool state);

    // Whether the device can vibrate at all: the vibration switch is offered only there.
    bool CanVibrate() const;
    bool GetVibrationState() const;
    // Only stores the switch, as the effects' one.
    void SetVibrationState(bool state);
    // The short vibration of a found word, when the device has one and the switch is on.
    void VibrateWordFound();

    void LinkWord();
    void LinkRight();
    void LinkWrong();
    // When effects are on, plays RewardClip on the effect channel.
    void PlayReward();
    // When effects are on, plays TickClip on the effect channel.
    void PlayTick();
    // Used as 0 (an advert opens) or 1 (it closed).
    void SetMusicVolumeValue(int value);

    // Samples of the music made in each frame until it is complete: about 1 ms of work on
    // a desktop core, some 135 frames (2.2 s) in all.
    static constexpr std::size_t kMusicSamplesPerFrame = 16384;

    static constexpr const char* kMusicKey = "musiccurrentstate";
    static constexpr const char* kEffectKey = "effectcurrentstate";
    static constexpr const char* kVibrationKey = "vibrationcurrentstate";
    // Long enough to be felt in a hand, short enough not to buzz over the chime.
    static constexpr int kWordFoundVibrationMs = 40;

  protected:
    // Becomes instance, survives scene changes, opens the channels with the
    // synthesised effects; the music follows once it is made, with the stored
    // music switch applied then.
    void Awake() override;
    // Makes the next span of the music, and starts it once it is complete.
    void Update(float dt) override;

  private:
    void PlayEffect(const engine::ClipPtr& clip);
    // Puts the completed music on its channel with the stored switch applied.
    void PlayMadeMusic();

    // The music being made, from the end of the first frame until it is complete.
    std::unique_ptr<MusicSynthesis> m_music;
};
