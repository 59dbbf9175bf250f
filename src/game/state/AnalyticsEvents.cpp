/*
 * Passes named events and their parameters to the analytics service once the cloud dependencies
 * are found to be available. Until InitFirebase succeeds, Send logs that an event was skipped,
 * while SendQuietly drops it without a word. Nothing is queued for later.
 */
#include "game/state/AnalyticsEvents.h"

#include "platform/CloudDependencies.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace vm {

void AnalyticsEvents::InitFirebase() {
  const DependencyStatus status = CheckCloudDependencies();
  // A failed check leaves the flag unset, so events go on being skipped unless a later call
  // succeeds.
  if (!status.available)
    return Log::Warning(Format("Could not resolve all Firebase dependencies: {0}", status.name));
  _firebaseReady = true;
  Log::Info("Firebase ready");
}

void AnalyticsEvents::SendGachaExchange(int cardId, int cost) {
  Send("GachaExchange", {"gacha_exchange", {{"card_id", cardId}, {"cost", cost}}},
       Format(" cardId={0}, cost={1}", cardId, cost));
}

void AnalyticsEvents::SendStageClear(const std::string& stage, int chapter) {
  // For stage "A" and chapter 1, the line for a sent event ends in ": A (Chapter 1)" and the one
  // for a skipped event in ": A".
  Send("StageClear", {"stage_clear", {{"stage", stage}, {"chapter", chapter}}},
       Format(": {0} (Chapter {1})", stage, chapter), ": " + stage);
}

void AnalyticsEvents::SendBattleDefeat(const std::string& stage, const std::string& level, int progress,
                                       int turn, bool specialDefeat) {
  // The bool goes out as 1 or 0. Progress and turn are part of the event but not of the log line.
  const AnalyticsEvent event{"battle_defeat",
                             {{"stage", stage},
                              {"level", level},
                              {"progress", progress},
                              {"turn", turn},
                              {"special_defeat", specialDefeat ? 1 : 0}}};
  Send("BattleDefeat", event, Format(": {0} ({1})", stage, level), ": " + stage);
}

void AnalyticsEvents::SendQuietly(const std::string& name) {
  if (_firebaseReady) Analytics::Current().Send({name});
}

void AnalyticsEvents::Send(std::string_view title, const AnalyticsEvent& event, std::string_view sentDetail,
                           std::string_view skippedDetail) {
  if (!_firebaseReady)
    return Log::Warning(Format("Firebase not ready. {0} skipped{1}", title, skippedDetail));
  Analytics::Current().Send(event);
  Log::Info(Format("{0} Event Sent{1}", title, sentDetail));
}

}  // namespace vm
