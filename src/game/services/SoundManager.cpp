/*
 * Plays effects and music through the engine's audio, choosing a clip by enum value or by name.
 * The constructor publishes the instance that the free PlaySE and PlayBGM use and checks the
 * listed clips, so a wrong name fails at construction and not at first play; Start then applies
 * the volumes held by Data. The last tune asked for is remembered in bgmClip, which lets unmuting
 * start it.
 */
#include "game/services/SoundManager.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/state/Data.h"
#include "platform/Format.h"

namespace vm {
namespace {

// The order must match SEName, whose value is the index here: DecideA is 0 and takes the first
// word, CardSet is 7 and takes the eighth. A word inserted in only one of the two shifts the later
// effects without a compile error. The tunes below follow BGMName in the same way.
const std::vector<std::string> seClips = Words(
    "DecideA DecideB DamageToEnemy DamageToPlayer DeathToEnemy HealToEnemy HealToPlayer CardSet "
    "CardCompile CardBreake Slide Gacha Lose Win Gold Pwup Down Gard Damage5 Damage10 Damage25 "
    "Poison Sword Assult Detox KaminariPu CardLevelUp FireWorks1 FireWorks2 Bonus Tsukuyomi Shellta "
    "Dora Legend Sakuya Marisa Door Forge HasMana SpForge");
const std::vector<std::string> bgmClips = Words("Title Home Halloween Xmas Gacha RimitBoss Robot Star");

Audio& Channels() { return Engine::Get().GetAudio(); }

}  // namespace

SoundManager::SoundManager() {
  instance = this;
  for (const std::string& clip : seClips) {
    if (!Audio::HasEffect(clip)) Fail(Format("there is no effect '{0}'", clip));
  }
  for (const std::string& clip : bgmClips) {
    if (!Audio::HasMusic(clip)) Fail(Format("there is no tune '{0}'", clip));
  }
}

SoundManager::~SoundManager() { instance = nullptr; }

void SoundManager::Start() {
  SetBGMVolume(Data::instance->SoundBgmVolume());
  SetSEVolume(Data::instance->SoundSeVolume());
}

void SoundManager::PlaySE(SEName name) { PlaySEClip(seClips.at(static_cast<size_t>(name))); }

void SoundManager::PlaySEClip(std::string_view clip) {
  // An effect asked for while muted is dropped, not kept for later.
  if (!Channels().EffectMute()) Channels().PlayEffect(std::string(clip));
}

void SoundManager::PlaySEWithDelay(SEName name, float delay) {
  // The mute is tested when the delay is over, not when the effect is ordered.
  After(delay, [this, name] { PlaySE(name); });
}

void SoundManager::PlayBGM(BGMName name) { PlayBGMClip(bgmClips.at(static_cast<size_t>(name))); }

void SoundManager::PlayBGMClip(std::string_view clip) {
  // Stored before the mute is tested, so a tune asked for in silence is the one that
  // SetBGMMute(false) starts.
  bgmClip = clip;
  if (!Channels().MusicMute()) Channels().PlayMusic(bgmClip);
}

void SoundManager::StopBGM() { Channels().StopMusic(); }
void SoundManager::SetSEVolume(float volume) { Channels().SetEffectVolume(volume); }
void SoundManager::SetBGMVolume(float volume) { Channels().SetMusicVolume(volume); }
void SoundManager::SetSEMute(bool mute) { Channels().SetEffectMute(mute); }

void SoundManager::SetBGMMute(bool mute) {
  Channels().SetMusicMute(mute);
  if (!mute && !bgmClip.empty()) Channels().PlayMusic(bgmClip);
}

}  // namespace vm
