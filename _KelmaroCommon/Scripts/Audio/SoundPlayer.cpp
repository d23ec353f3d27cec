/*
 * Plays random clips through the sources that Sound keeps, singly or as a steady repetition. Play,
 * PlayAlternative and PlayRandomClip end in the longest PlayClip, which sets pitch and loudness on
 * the current source before starting it. Repetition follows the audio clock: Update calls
 * RepetitionStep, which schedules a clip ahead of time and moves on to the next source. End raises
 * a flag, and Update plays the closing clip once the current source is silent.
 */
#include "_KelmaroCommon/Scripts/Audio/SoundPlayer.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "_KelmaroCommon/Scripts/Audio/Loudness.h"

namespace Kelmaro::Common {

void SoundPlayer::Describe(Fields& fields) {
    Sound::Describe(fields);
    fields.Add("sounds", sounds).Tooltip("One is drawn at random for each sound.");
    fields.Add("alternativeSounds", alternativeSounds);
    fields.Add("endSounds", endSounds).Tooltip("One closes the sound after End.");
    fields.Add("pitchVariation", pitchVariation).AtLeast(0).Tooltip("Each sound's pitch lies this far from pitch.");
    fields.Add("pitch", pitch).Range(0, AudioSource::HighestPitch);
    fields.Add("playOnStart", playOnStart);
    fields.Add("bufferSize", bufferSize).AtLeast(1).Tooltip("Sources to play through, so that sounds can overlap.");
}

void SoundPlayer::DescribeOperations(Operations& operations) {
    operations.Add("Play", [this] { Play(true); });
    operations.Add("PlayAlternative", [this] { PlayAlternative(); });
    operations.Add("End", [this] { End(); });
    operations.Add("Stop", [this] { Stop(); });
    operations.Add("StopRepeating", [this] { StopRepeating(); });
}

void SoundPlayer::Awake() {
    Sound::Awake();
    // The object's own source counts towards the buffer, so a bufferSize of 3 adds two.
    while (std::ssize(AudioList()) < bufferSize) {
        AddAudioSource();
    }
}

void SoundPlayer::Start() {
    _ending = false;
    _isRepeating = false;
    if (playOnStart) {
        Play(true);
    }
}

void SoundPlayer::Update() {
    if (_ending && !Audio()->isPlaying()) {
        PlayRandomClip(endSounds, true);
        _ending = false;
    }
    RepetitionStep();
    _elapsed += Time::deltaTime();
}

Ref<AudioClip> SoundPlayer::RandomElement(std::span<const Ref<AudioClip>> list) {
    if (list.empty()) {
        return {};
    }
    return list[static_cast<size_t>(Random::cosmetic().Range(0, static_cast<int>(list.size())))];
}

float SoundPlayer::RandomPitch() const {
    // Maps a random value from 0 to 1 onto -1 to 1. With pitch 1 and a variation of 0.2, a value
    // of 0.75 gives 1.1.
    return pitch + pitchVariation * (2 * Random::cosmetic().value() - 1);
}

void SoundPlayer::Play(bool oneShot) {
    PlayClip(RandomSound(), oneShot);
}

void SoundPlayer::PlayClip(Ref<AudioClip> clip, bool oneShot) {
    PlayClip(clip, Volume(), oneShot);
}

void SoundPlayer::PlayClip(Ref<AudioClip> clip, float volume, bool oneShot) {
    PlayClip(clip, volume, RandomPitch(), oneShot);
}

void SoundPlayer::PlayClip(Ref<AudioClip> clip, float volume, float clipPitch, bool oneShot) {
    const Ref<AudioSource> source = Audio();
    source->pitch(clipPitch);
    Loudness::SetLoudness(*source, volume);
    if (oneShot) {
        source->PlayOneShot(clip);
    } else {
        source->clip = clip;
        source->Play();
    }
}

void SoundPlayer::PlayAlternative() {
    PlayClip(RandomElement(alternativeSounds), true);
}

void SoundPlayer::PlayRandomClip(std::span<const Ref<AudioClip>> list, bool oneShot) {
    PlayClip(RandomElement(list), oneShot);
}

void SoundPlayer::PlayDelayed(float delay) {
    const Ref<AudioSource> source = Audio();
    // This path bypasses PlayClip, so the source keeps the pitch and loudness it already has.
    source->clip = RandomSound();
    source->PlayDelayed(delay);
}

void SoundPlayer::Repeat(double delay, double startDelay) {
    // While a repetition runs, further calls are ignored, including their delay; StopRepeating has
    // to come first to change it.
    if (_isRepeating) {
        return;
    }
    _isRepeating = true;
    _repeatDelay = delay;
    _nextClipTime = Engine::Audio::dspTime() + startDelay;
    ApplyVolume();
    // Keeps a quick restart from crowding the last scheduled clip. With a delay of 2, a last clip
    // at 10 and a start at 11, the start moves to 13.
    if (_nextClipTime - _lastClipTime < delay) {
        _nextClipTime += delay;
    }
}

void SoundPlayer::StopRepeating() {
    _isRepeating = false;
}

// Schedules at most one clip per call. With a delay of 2 and the next clip due at 10, nothing
// happens until the clock passes 9; then the clip is set for 10 and the next falls due at 12.
void SoundPlayer::RepetitionStep() {
    // Scheduled half a period ahead, so that the start falls on its sample however the frames fall.
    if (!_isRepeating || Engine::Audio::dspTime() + _repeatDelay / 2 <= _nextClipTime) {
        return;
    }
    const Ref<AudioSource> source = Audio();
    source->clip = RandomSound();
    source->pitch(RandomPitch());
    source->PlayScheduled(_nextClipTime);
    _lastClipTime = _nextClipTime;
    // Counted from the due time and not from the clock, so that late frames do not add up to
    // drift.
    _nextClipTime += _repeatDelay;
    // Leaves the scheduled clip on its source while the next is prepared on another. With a single
    // source, the index comes back to the same one.
    MoveToNextAudio();
}

void SoundPlayer::End() {
    if (!endSounds.empty()) {
        _ending = true;
    }
}

void SoundPlayer::Stop() {
    // Reaches the current source only; a repetition goes on until StopRepeating.
    Audio()->Stop();
}

bool SoundPlayer::IsPlaying() {
    return Audio()->isPlaying();
}

} // namespace Kelmaro::Common
