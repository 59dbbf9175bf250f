/*
 * Checks how a failed backup request becomes a phrase for the player, chosen by the status
 * together with the server's message. Each case gives a failure and a piece of the expected
 * Japanese and English text.
 */
#include "game/services/BackupReasons.h"

#include <gmock/gmock.h>

namespace vm {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(BackupReasonsTest, KnownReasonsAreSaidInBothLanguagesAndTheRestInAGeneralLine) {
  struct Case {
    CloudFailure failure;
    const char* japanese;
    const char* english;
  };
  // A known message counts only with its own status: the password message under 418 gets the
  // general line. The third number is a wait in seconds, told in minutes and rounded up: 40 gives
  // 1, 61 gives 2, 300 gives 5. Without it no time is named.
  const Case cases[] = {
      {{401, "The e-mail address or the password is wrong."}, "パスワードが違います", "password is wrong"},
      {{409, "This e-mail address already has an account."},
       "すでに登録されています",
       "already has an account"},
      {{400, "That is not an e-mail address."}, "形が正しくありません", "not an e-mail address"},
      {{401, "Worded anew."}, "もう一度ログインしてください", "sign in again"},
      {{429, "Too many failed sign-ins. Try again in a minute.", 40},
       "失敗が続きました。1分ほど待って",
       "in a minute"},
      {{429, "Too many sign-ups from this network. Try again later.", 300},
       "このネットワークから作られたアカウントが多すぎます。5分ほど待ってから",
       "from this network. Try again in 5 minutes."},
      {{429, "Too many sign-ups from this network. Try again later.", 61}, "2分ほど待って", "in 2 minutes"},
      {{429, "Too many sign-ups from this network. Try again later."},
       "。しばらくしてから",
       "Try again later."},
      {{429, "Slow down.", 30}, "混み合っています", "The server is busy"},
      {{503, "Down for upkeep."}, "しばらくしてから", "try again later"},
      {{0, "The backup server did not answer in time."}, "返事がありません", "did not answer"},
      {{0, "The backup server can't be reached."}, "つながりません", "can't be reached"},
      {{500, "The server could not do that."}, "通信に失敗しました", "Something went wrong"},
      {{418, "The e-mail address or the password is wrong."}, "通信に失敗しました", "Something went wrong"},
      {{0, "Anything at all."}, "通信に失敗しました", "Something went wrong"},
  };
  for (const auto& [failure, japanese, english] : cases) {
    const Phrase reason = ReasonOf(failure);
    EXPECT_THAT(reason.jp, HasSubstr(japanese)) << failure.status << " " << failure.message;
    EXPECT_THAT(reason.en, HasSubstr(english)) << failure.status << " " << failure.message;
    // The server's English wording must not leak into the Japanese text.
    EXPECT_THAT(reason.jp, Not(HasSubstr(failure.message)));
  }
}

}  // namespace
}  // namespace vm
