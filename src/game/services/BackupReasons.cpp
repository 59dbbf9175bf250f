/*
 * Turns a failed backup call into a sentence for the player in Japanese and English. ReasonOf
 * looks for the first table row that fits the failure's status and message, falls back to a
 * general sentence, and fills in the wait the server asked for. The order of the rows is therefore
 * part of the logic.
 */
#include "game/services/BackupReasons.h"

#include <algorithm>

#include "platform/Format.h"

namespace vm {
namespace {

/// An empty message stands for any message of its status. A status of 0 is a call that got no answer.
struct Reason {
  int status;
  // Compared letter by letter with the failure's message, so these strings must change together
  // with the texts that produce them. A message that no longer matches falls to its status's
  // general row, or to kOtherwise if there is none.
  std::string_view message;
  Bilingual text;
};

constexpr Bilingual kTryLater{"サーバーが混み合っています。しばらくしてから、もう一度お試しください。",
                              "The server is busy. Please try again later."};

// Statuses 400 and 0 have no row with an empty message, so an unlisted message under either gets
// kOtherwise. A new row with a message must go above the empty one of its status, or it is never
// reached.
constexpr Reason kReasons[] = {
    {400,
     "An e-mail address and a password are needed.",
     {"メールアドレスとパスワードを入力してください。", "Enter an e-mail address and a password."}},
    {400,
     "That is not an e-mail address.",
     {"メールアドレスの形が正しくありません。", "That is not an e-mail address."}},
    {400,
     "The password is empty or too long.",
     {"パスワードが空か、長すぎます。", "The password is empty or too long."}},
    {401,
     "The e-mail address or the password is wrong.",
     {"メールアドレスかパスワードが違います。", "The e-mail address or the password is wrong."}},
    {401,
     "",
     {"ログインが受け付けられませんでした。もう一度ログインしてください。",
      "The sign-in was not accepted. Please sign in again."}},
    {403, "", {"このデータは別のアカウントのものです。", "This saved game belongs to another account."}},
    {409,
     "",
     {"このメールアドレスはすでに登録されています。", "This e-mail address already has an account."}},
    {413, "", {"データが大きすぎて保存できません。", "The saved game is too large to upload."}},
    // "{0}" is the wait that the server asked for.
    {429,
     "Too many failed sign-ins. Try again in a minute.",
     {"ログインの失敗が続きました。{0}、もう一度お試しください。",
      "Too many failed sign-ins. Try again {0}."}},
    {429,
     "Too many sign-ups from this network. Try again later.",
     {"このネットワークから作られたアカウントが多すぎます。{0}、もう一度お試しください。",
      "Too many accounts have been made from this network. Try again {0}."}},
    {429, "", kTryLater},
    {502, "", kTryLater},
    {503, "", kTryLater},
    {504, "", kTryLater},
    {0,
     "The backup server can't be reached.",
     {"サーバーにつながりません。通信環境を確かめてください。",
      "The server can't be reached. Check your connection."}},
    {0,
     "The backup server did not answer in time.",
     {"サーバーから返事がありません。しばらくしてから、もう一度お試しください。",
      "The server did not answer. Please try again later."}},
    {0,
     "The backup server's answer can't be read.",
     {"サーバーからの返事を読み取れません。", "The server's answer can't be read."}},
    {0,
     "The backup server's certificate can't be verified.",
     {"サーバーの証明書を確かめられません。", "The server's certificate can't be verified."}},
    {0,
     "The backup server's address is not valid.",
     {"サーバーのアドレスが正しくありません。", "The server's address is not valid."}},
    {0,
     "A backup server on another machine needs an https:// address.",
     {"ほかのマシンのサーバーには https:// のアドレスが必要です。",
      "A server on another machine needs an https:// address."}},
};

constexpr Bilingual kOtherwise{"通信に失敗しました。しばらくしてから、もう一度お試しください。",
                               "Something went wrong. Please try again later."};

/// How long to wait, in whole minutes rounded up, as the lines above take it.
Phrase Wait(int seconds) {
  // The phrases carry their own "in" or particle, so that they fit straight into the sentences.
  // Without a positive wait, the text just says later.
  if (seconds <= 0) return {"しばらくしてから", "later"};
  // Adding 59 rounds up: 60 seconds give 1 minute, 61 give 2, and 90 give 149 / 60 = 2. The player
  // is never told to come back too early.
  const int minutes = (seconds + 59) / 60;
  if (minutes == 1) return {"1分ほど待ってから", "in a minute"};
  return {Format("{0}分ほど待ってから", minutes), Format("in {0} minutes", minutes)};
}

bool Fits(const Reason& reason, const CloudFailure& failure) {
  return reason.status == failure.status && (reason.message.empty() || reason.message == failure.message);
}

}  // namespace

Phrase ReasonOf(const CloudFailure& failure) {
  // A row that names its message comes before the row of its status that doesn't.
  const auto found =
      std::ranges::find_if(kReasons, [&](const Reason& reason) { return Fits(reason, failure); });
  // The end of the table is no row, so it must be tested before the text is read.
  const Bilingual& text = found == std::end(kReasons) ? kOtherwise : found->text;
  const Phrase wait = Wait(failure.retryAfter);
  // Each text passes through Format, though few have a place for the wait. A 429 for failed
  // sign-ins with 90 seconds left reads "Too many failed sign-ins. Try again in 2 minutes."
  return {Format(text.jp, wait.jp), Format(text.en, wait.en)};
}

}  // namespace vm
