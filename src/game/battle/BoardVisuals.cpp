// The part of PlayBoardManager that shows what cards do. The looks are in content/scenes/battle.
#include "game/battle/CharacterManager.h"
#include "game/battle/PlayBoardManager.h"
#include "platform/Random.h"

namespace vm {
namespace {

// clang-format off
constexpr std::string_view kParticles[] = {
    "CardPlayParticle", "SealParticle", "PowerFieldParticle", "DownFieldParticle", "GuardParticle",
    "WeponParticle", "KiaiParticle", "RushParticle", "Assult_LParticle", "Assult_RParticle", "PoisonSwParticle",
    "KaminariPParticle", "LuminaD1", "LuminaD2", "LuminaD3", "Bom1Particle", "Bom2Particle", "RyumiBom2Particle",
    "KaminariAxeParticle", "fireworks1", "fireworks2", "fireworks3", "fireworks4", "fireEnd1", "fireEnd2",
    "fireFinal1", "fireFinal2", "fireFinal3", "Mana_r", "Mana_p", "Mana_b", "Mana_g", "Add_Tsukuyomi",
    "Add_Shellta", "Add_Jery", "SummonAdd", "WeponParticle2", "ReimuP", "MarisaP", "Marisa_Add", "MaxD_Play",
    "MaxD_En", "Forge", "XmasJerry", "AddXmasJerry", "Odin", "HasMana", "AruraHeal", "AruraHit", "HimikoP",
    "Scrach", "GodHand", "ScrachSingle", "NoDeck"};

// These are kept apart from the particles because they are reset differently: HideCutIns
// deactivates them, while InitEffects stops the particles.
constexpr std::string_view kCutIns[] = {
    "Summon_hu0000", "Summon_dr0000", "Summon_dr0005", "Summon_el0001", "Summon_el0006", "Summon_el0011",
    "Summon_lo0000", "Summon_Begle", "Summon_Pengu", "Summon_Aris", "Summon_Lifia", "Summon_ManaR",
    "Summon_ManaP", "Summon_ManaB", "Summon_ManaG", "Summon_Tsukuyomi", "Summon_Shellta", "Summon_Anubis",
    "Summon_Jery", "Summon_XmasJery", "Summon_SealRobo", "Summon_SealRobo_T", "Summon_Sakuya", "Summon_Fairy",
    "Summon_Doragon", "Summon_Roboko", "Summon_Odin", "Summon_Arura", "Summon_Himiko", "Summon_Ruru",
    "Summon_Stella", "Summon_Reimu", "Summon_Reimu_T", "Summon_Marisa", "Summon_Marisa_T", "Summon_Alice",
    "Summon_Alice_T", "Summon_Alice_Add", "Summon_Spika", "Summon_Spika1", "Summon_Spika2", "Summon_Spika3",
    "Summon_Spika4", "Summon_Spika5", "Sp_Comochi"};
// clang-format on

}  // namespace

// A node gets its entry in visuals here, so a new effect or cut-in has to be added to one of the
// two lists as well as to the scene.
void PlayBoardManager::BindVisuals() {
  for (const std::string_view name : kParticles) visuals[name] = &Ref(name);
  for (const std::string_view name : kCutIns) visuals[name] = &Ref(name);
}

// The panel is switched on and its particles are then stopped, so that the effects are ready but
// none is running when the board appears.
void PlayBoardManager::InitEffects() {
  effectPanel.SetActive(true);
  for (const std::string_view name : kParticles) StopParticles(Visual(name));
}

void PlayBoardManager::HideCutIns() {
  for (const std::string_view name : kCutIns) Visual(name).SetActive(false);
}

// Moves the one node shared by aimed effects, so a later call moves it for both sides. Any side
// other than the player's ends up at the enemy.
void PlayBoardManager::AimAt(int side) {
  aimedEffects.SetPosition(side == Card::CharaID_Player ? playerEffects.Position()
                                                        : characterManager->GetEnemyPosition());
}

// A cue holds either a sound or the name of an effect. The loop waits for none of them, so delays
// don't add up: two cues with a delay of 0.5 start together.
void PlayBoardManager::Present(const Cues& cues) {
  for (const auto& [what, delay] : cues) {
    if (const auto* sound = std::get_if<SEName>(&what)) {
      delay > 0 ? SoundManager::instance->PlaySEWithDelay(*sound, delay) : PlaySE(*sound);
    } else {
      PlayEffectWithDelay(std::get<const char*>(what), delay);
    }
  }
}

void PlayBoardManager::PlayEffectWithDelay(std::string_view effect, float delay) {
  Node& visual = Visual(effect);
  if (delay <= 0) return PlayVisual(visual);
  // The lambda keeps the node and not the name, because the string_view may point to text that is
  // gone when the delay ends.
  After(delay, [&visual] { PlayVisual(visual); });
}

// The upper bound is the size itself, so this relies on Range leaving it out: four fireworks need
// an index from 0 to 3.
void PlayBoardManager::PlayRandomFireworks() {
  PlayVisual(*fireworksArray.at(Random::Range(0, static_cast<int>(fireworksArray.size()))));
}

// The finale grows with the Hanabi points of that side: up to 10 plays fireFinal1, 11 to 27 plays
// fireFinal2, and 28 or more plays fireFinal3.
void PlayBoardManager::HandleFireworksFinishEffect(int useCharaID) {
  const int launched = characterManager->GetHanabi(useCharaID);
  Present({launched <= 10 ? "fireFinal1" : launched <= 27 ? "fireFinal2" : "fireFinal3"});
}

// Does nothing but let time pass. It starts no effect and doesn't check whether one has finished.
Routine PlayBoardManager::WaitForEffect(float duration) { co_await Seconds(duration); }

}  // namespace vm
