#pragma once

#include "engine/Component.h"

namespace vm {

// Each member's name is the name of its file under content/sound.
enum class SEName {
  // clang-format off
  DecideA, DecideB, DamageToEnemy, DamageToPlayer, DeathToEnemy, HealToEnemy, HealToPlayer, CardSet,
  CardCompile, CardBreake, Slide, Gacha, Lose, Win, Gold, Pwup, Down, Gard, Damage5, Damage10, Damage25,
  Poison, Sword, Assult, Detox, KaminariPu, CardLevelUp, FireWorks1, FireWorks2, Bonus, Tsukuyomi, Shellta,
  Dora, Legend, Sakuya, Marisa, Door, Forge, HasMana, SpForge,
  // clang-format on
};
enum class BGMName { Title, Home, Halloween, Xmas, Gacha, RimitBoss, Robot, Star };

/// The effect channel and the music channel, for the whole run.
class SoundManager : public Component {
 public:
  static inline SoundManager* instance = nullptr;

  SoundManager();
  ~SoundManager() override;

  void PlaySE(SEName name);
  /// For scenes, which know an effect by its name.
  void PlaySEClip(std::string_view clip);
  void PlaySEWithDelay(SEName name, float delay);
  void PlayBGM(BGMName name);
  /// Any tune, such as a stage's own.
  void PlayBGMClip(std::string_view clip);
  void StopBGM();
  void SetSEVolume(float volume);
  void SetBGMVolume(float volume);
  void SetSEMute(bool mute);
  void SetBGMMute(bool mute);
  OPERATIONS(Component, PlaySE, PlaySEClip, PlaySEWithDelay, PlayBGM, PlayBGMClip, StopBGM, SetSEVolume,
             SetBGMVolume, SetSEMute, SetBGMMute);

 private:
  void Start() override;

  std::string bgmClip;
};

inline void PlaySE(SEName name) { SoundManager::instance->PlaySE(name); }
inline void PlayBGM(BGMName name) { SoundManager::instance->PlayBGM(name); }

}  // namespace vm
