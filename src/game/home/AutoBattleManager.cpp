/*
 * Keeps the stored auto-play setting and the toggles that show it in agreement. Toggles register
 * with the manager and take on the present setting; a player's change goes through
 * OnToggleChangedUI, which either refuses it and resets the toggle or hands it to ApplyAutoPlay,
 * which saves it and updates the registered toggles.
 */
#include "game/home/AutoBattleManager.h"

#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

void AutoBattleManager::CreateUnder(Node& parent) {
  // Keeps the manager that is already there, along with its registered toggles.
  if (Instance()) return;
  auto& manager = Prefab("AutoBattleManagerPrefab").Instantiate<AutoBattleManager>(parent);
  manager.Run(manager.InitAtEndOfFrame());
}

Routine AutoBattleManager::InitAtEndOfFrame() {
  co_await EndOfFrame();
  Init();
}

void AutoBattleManager::Init() {
  Log::Info("AutoBattleManager 初期化開始");
  ShowOnToggles(IsAutoPlayEnabled());
  Log::Info("AutoBattleManager 初期化完了");
}

void AutoBattleManager::RegisterToggle(Toggle& toggle) {
  // A toggle may be registered twice, by both components here; the second call changes nothing.
  if (std::ranges::count(toggles, Handle(&toggle)) > 0) return;
  toggles.emplace_back(&toggle);
  toggle.SetOn(IsAutoPlayEnabled());
}

void AutoBattleManager::ApplyAutoPlay(bool isOn) {
  // Saved before the toggles are set, so code that reacts to a toggle reads the new setting.
  Prefs::SaveInt(AutoPlay::kKey, isOn ? AutoPlay::kOn : AutoPlay::kOff);
  ShowOnToggles(isOn);
  Log::Info(Format("AutoPlay を {0} にしました。", isOn ? "ON (2)" : "OFF (0)"));
}

void AutoBattleManager::ShowOnToggles(bool isOn) {
  for (const Handle<Toggle>& toggle : toggles) {
    // Skips handles whose toggle is gone; they stay in the list.
    if (toggle) toggle->SetOn(isOn);
  }
}

void AutoBattleToggle::Start() {
  if (auto* manager = AutoBattleManager::Instance()) manager->RegisterToggle(toggle);
}

Routine AutoBattleToggleRegister::RegisterToggles() {
  co_await NextFrame();
  if (toggles.empty()) Log::Warning(node.Name() + " に Toggle が見つかりません");
  for (Toggle* toggle : toggles) {
    if (auto* manager = AutoBattleManager::Instance()) {
      manager->RegisterToggle(*toggle);
      // Connected after registration, so this handler is not yet listening when the toggle takes
      // on the stored setting.
      toggle->onValueChanged.Connect(*this, [this, toggle](bool isOn) { OnToggleChangedUI(*toggle, isOn); });
    } else {
      Log::Error("AutoBattleManager.Instance がシーンに存在しません！");
    }
  }
}

void AutoBattleToggleRegister::OnToggleChangedUI(Toggle& toggle, bool isOn) {
  if (Prefs::GetInt("AutoUnlock") != 1) {
    autoGuidePanel->SetActive(true);
    toggle.SetOn(false);
  } else if (!isOn || AutoPlay::IsOn()) {
    AutoBattleManager::Instance()->ApplyAutoPlay(isOn);
  } else if (Data::instance->playerEXP >= AutoPlay::kGemsPerStage) {
    confirmPanel->SetActive(true);
    AutoBattleManager::Instance()->ApplyAutoPlay(true);
  } else {
    notEnoughGemPanel->SetActive(true);
    toggle.SetOn(false);
  }
}

void AutoBattleToggleRegister::ClosePanels() {
  for (const Far<>& panel : {notEnoughGemPanel, confirmPanel, autoGuidePanel}) panel->SetActive(false);
}

}  // namespace vm
