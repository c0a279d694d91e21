#include "audio/audio_manager.h"

#include "audio/sound_synth.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/pref_store.h"

namespace {

// The sounds are the same on every run; synthesising them once per process
// spares every later engine (tests make many) the work.
struct Sounds {
    engine::ClipPtr linkWord = std::make_shared<engine::AudioClip>(SoundSynth::SelectionSound());
    engine::ClipPtr wordRight = std::make_shared<engine::AudioClip>(SoundSynth::FoundWordSound());
    engine::ClipPtr reward = std::make_shared<engine::AudioClip>(SoundSynth::RewardSound());
    engine::ClipPtr wordWrong = std::make_shared<engine::AudioClip>(SoundSynth::WrongWordSound());
    engine::ClipPtr tick = std::make_shared<engine::AudioClip>(SoundSynth::TickSound());
};

const Sounds& SynthesisedSounds() {
    static const Sounds sounds;
    return sounds;
}

engine::AudioSource& AddChannel(engine::GameObject& owner, const char* name) {
    return engine::GameObject::Create(name, &owner).AddComponent<engine::AudioSource>();
}

}  // namespace

void AudioManager::Awake() {
    instance = this;
    gameObject().DontDestroyOnLoad();

    const Sounds& sounds = SynthesisedSounds();
    LinkWordClip = sounds.linkWord;
    WordRightClip = sounds.wordRight;
    RewardClip = sounds.reward;
    WordWrongClip = sounds.wordWrong;
    TickClip = sounds.tick;
    engine::AudioSource& music = AddChannel(gameObject(), "MusicSource");
    music.SetLoop(true);
    MusicSource = music;
    EffectSource = AddChannel(gameObject(), "EffectSource");

    // The music is made once the first frame is on screen, a span a frame
    // (Update), so that no frame waits long for it. The switch may be pressed
    // in between; the stored value is applied when the music is there.
    engine().RunAfterFrame([self = engine::Ref<AudioManager>(*this)] {
        if (self && !self->musicMade()) {
            self->m_music = std::make_unique<MusicSynthesis>();
            self->engine().RequestFrameWithin(0);
        }
    });
}

void AudioManager::Update(float /*dt*/) {
    if (!m_music) {
        return;
    }
    if (!m_music->Advance(kMusicSamplesPerFrame)) {
        // The next frame comes at once although nothing drawn changes.
        engine().RequestFrameWithin(0);
        return;
    }
    PlayMadeMusic();
}

void AudioManager::FinishMusic() {
    if (musicMade()) {
        return;
    }
    if (!m_music) {
        m_music = std::make_unique<MusicSynthesis>();
    }
    while (!m_music->Advance(kMusicSamplesPerFrame)) {
    }
    PlayMadeMusic();
}

void AudioManager::PlayMadeMusic() {
    auto clip = std::make_shared<engine::AudioClip>(m_music->TakeClip());
    m_music.reset();
    if (MusicSource) {
        MusicSource->SetClip(std::move(clip));
        SetMusicState(GetMusicState());
    }
}

bool AudioManager::GetMusicState() const {
    return engine().prefs().GetInt(kMusicKey, 1) == 1;
}

void AudioManager::SetMusicState(bool state) {
    if (state) {
        // Resumes paused music, starts stopped music, leaves playing music be.
        MusicSource->UnPause();
    } else {
        MusicSource->Pause();
    }
    engine().prefs().SetInt(kMusicKey, state ? 1 : 0);
    // On disk at once, as every other preference: a kill must not undo the switch.
    engine().prefs().Save();
}

bool AudioManager::GetEffectState() const {
    return engine().prefs().GetInt(kEffectKey, 1) == 1;
}

void AudioManager::SetEffectState(bool state) {
    engine().prefs().SetInt(kEffectKey, state ? 1 : 0);
    engine().prefs().Save();
}

bool AudioManager::CanVibrate() const {
    return engine().backend().CanVibrate();
}

bool AudioManager::GetVibrationState() const {
    return engine().prefs().GetInt(kVibrationKey, 1) == 1;
}

void AudioManager::SetVibrationState(bool state) {
    engine().prefs().SetInt(kVibrationKey, state ? 1 : 0);
    engine().prefs().Save();
}

void AudioManager::VibrateWordFound() {
    if (CanVibrate() && GetVibrationState()) {
        engine().backend().Vibrate(kWordFoundVibrationMs);
    }
}

void AudioManager::LinkWord() {
    PlayEffect(LinkWordClip);
}

void AudioManager::LinkRight() {
    PlayEffect(WordRightClip);
}

void AudioManager::LinkWrong() {
    PlayEffect(WordWrongClip);
}

void AudioManager::PlayReward() {
    PlayEffect(RewardClip);
}

void AudioManager::PlayTick() {
    PlayEffect(TickClip);
}

void AudioManager::PlayEffect(const engine::ClipPtr& clip) {
    if (!GetEffectState()) {
        return;
    }
    EffectSource->SetClip(clip);
    EffectSource->Play();
}

void AudioManager::SetMusicVolumeValue(int value) {
    MusicSource->SetVolume(static_cast<float>(value));
}
