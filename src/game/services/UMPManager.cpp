/*
 * Takes the consent steps in order, update, load and show, and emits OnConsentReady when the flow
 * ends. An error or no need to ask also leads to the signal, so listeners are not left waiting.
 */
#include "game/services/UMPManager.h"

#include "platform/ConsentService.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace vm {
namespace {

using Step = ConsentService::Step;

ConsentService& Consent() { return Device::Current().Single<ConsentService>(); }

bool Fails(Step step, const char* warning) {
  const auto error = Consent().ErrorOf(step);
  if (error) Log::Warning(warning + *error);
  return error.has_value();
}

}  // namespace

void UMPManager::Start() {
  if (forceDebugEEA) Log::Info("UMP: DebugGeography set to EEA for testing.");
  if (Fails(Step::Update, "UMP Update Error: ")) return OnConsentReady.Emit();
  if (Consent().IsRequired() || forceDebugEEA) return LoadForm();
  Log::Info("UMP: Consent not required or already given.");
  OnConsentReady.Emit();
}

void UMPManager::LoadForm() {
  if (Fails(Step::LoadForm, "UMP Form Load Error: ")) return OnConsentReady.Emit();
  ShowForm();
}

void UMPManager::ShowForm() {
  form.SetActive(true);
  // The form is already active here because Dismiss returns early on an inactive one, and a failed
  // show would then emit nothing.
  if (Fails(Step::ShowForm, "UMP Show Error: ")) Dismiss();
}

void UMPManager::Answer(bool accepted) {
  // Stored before Dismiss emits, so listeners run after the answer is remembered.
  Consent().Remember(accepted);
  Dismiss();
}

void UMPManager::Dismiss() {
  // Keeps a second call, such as OnDisable after an answer, from emitting again.
  if (!form.Active()) return;
  form.SetActive(false);
  Log::Info("UMP: Consent form finished.");
  OnConsentReady.Emit();
}

}  // namespace vm
