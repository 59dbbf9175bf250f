#pragma once

#include <string>
#include <string_view>

#include "platform/Analytics.h"

namespace vm {

/// The part of `Data` that reports what the player does. An event asked for before `InitFirebase` is lost.
class AnalyticsEvents {
 public:
  void InitFirebase();

  void LogForgeAd() { SendQuietly("ForgeAd"); }
  void LogEventOpen() { SendQuietly("EventOpen"); }
  void LogFirstGachaEvent() { SendQuietly("first_gacha"); }
  void LogSSREvent() { SendQuietly("ssr_get"); }

  void SendCoinGacha() { Send("CoinGacha", {"coin_gacha_pull"}); }
  void SendAdBox() { Send("AdBox", {"ad_box_open"}); }
  void SendOneMoreGacha() { Send("OneMoreGacha", {"one_more_gacha"}); }
  void PushBanner() { Send("PushBanner", {"PushBanner"}); }
  void SendLegendGacha() { Send("LegendGacha", {"legend_gacha_pull"}); }
  void SendBiggerStart() { Send("BiggerStart", {"bigger_start"}); }
  void SendNormalClear() { Send("NormalClear", {"normal_clear"}); }
  void SendForgeUnlock() { Send("ForgeUnlock", {"forge_unlock"}); }
  void SendOpenShop() { Send("OpenShop", {"open_shop"}); }
  void SendDailyTicketClaim() { Send("DailyTicketClaim", {"daily_ticket_claim"}); }
  void SendCoinGachaRetry() { Send("CoinGachaRetry", {"coin_gacha_retry"}); }
  void SendListCheck() { Send("ListCheck", {"list_check"}); }

  void SendGachaExchange(int cardId, int cost);
  void SendStageClear(const std::string& stage, int chapter);
  void SendBattleDefeat(const std::string& stage, const std::string& level, int progress, int turn,
                        bool specialDefeat);

 private:
  void SendQuietly(const std::string& name);
  /// The details end the log line of a sent and of a skipped event.
  void Send(std::string_view title, const AnalyticsEvent& event, std::string_view sentDetail = "",
            std::string_view skippedDetail = "");

  bool _firebaseReady = false;
};

}  // namespace vm
