// Mutated input for the readers of text that comes from outside.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cloud/HttpServer.h"
#include "engine/text/RichText.h"
#include "game/services/BackupRecord.h"
#include "platform/Format.h"
#include "platform/Prefs.h"
#include "stress/Stress.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

// Besides delimiters there are cut-off escapes, numbers too large for an int or a double, and
// broken UTF-8: a stray byte, a truncated sequence and an encoded surrogate.
constexpr std::string_view kSplinters[] = {"\"",
                                           "\\",
                                           "\\u",
                                           "\\ud800",
                                           "{",
                                           "}",
                                           "[",
                                           "<",
                                           ">",
                                           "=",
                                           ":",
                                           ",",
                                           "/",
                                           "%",
                                           "%00",
                                           "../",
                                           "\r\n",
                                           "-",
                                           "#",
                                           "nan",
                                           "inf",
                                           "1e999",
                                           "null",
                                           "2147483648",
                                           "99999999999999999999",
                                           "\xff",
                                           "\xf0\x9f",
                                           "\xed\xa0\x80",
                                           "<size=",
                                           "<color=",
                                           "</size>",
                                           "</color>",
                                           "' OR 1=1 --"};
constexpr char kCredentials[] = R"({"email":"a@example.com","password":"secret"})";

class Fuzz : public DeviceTest {
 protected:
  // Makes one edit, then another for as long as a coin toss allows, so two on average.
  std::string Mutated(std::string text) {
    do {
      // The position may equal the size, which replace, erase, insert and substr all accept; so
      // empty text can be mutated too.
      const size_t at = dice.Below(text.size() + 1), length = 1 + dice.Below(8);
      switch (dice.Below(6)) {
        case 0:
          text.replace(at, 1, 1, static_cast<char>(dice.Below(256)));
          break;
        case 1:
          // One time in eight everything from here on goes, as in a transfer that was cut short.
          text.erase(at, dice.OneIn(8) ? text.size() : length);
          break;
        case 2:
          text.insert(at, text.substr(dice.Below(text.size() + 1), 4 * length));
          break;
        case 3:
          // Repeats the first byte of a splinter, now and then 20000 times: a run of "[" that long
          // tests how a reader copes with deep nesting.
          text.insert(at, dice.OneIn(50) ? 20000 : length, dice.Among(kSplinters).front());
          break;
        default:
          // Two of the six rolls end here, so whole splinters come up twice as often as any other
          // edit.
          text.replace(at, dice.Below(4), dice.Among(kSplinters));
      }
    } while (dice.OneIn(2));
    return text;
  }

  std::string Sometimes(const std::string& text) { return dice.OneIn(3) ? Mutated(text) : text; }

  Dice dice;
};

// Only std::runtime_error counts as a refusal. Another exception, such as one that the JSON
// library throws itself, escapes and fails the test.
TEST_F(Fuzz, ARecordIsRestoredOrRefusedWhole) {
  const std::string sound = BuildJson(std::vector<PrefsEntryFlat>{
      {"Player_Gold", "int", "120"}, {"Bgm_Volume", "float", "0.5"}, {"ClearStages", "string", "竜\"\\\n"}});
  for (int round = 0; round < Rounds(3000); ++round) {
    if (round % 200 == 0) {  // Restored keys pile up, and would slow every later round.
      options.dataFolder = folder / std::to_string(round);
      RestartDevice();
    }
    // Three times in four the damage is done before wrapping, so that the wrapper stays sound and
    // the inner reader gets to see the bad text.
    const std::string record = dice.OneIn(4) ? Mutated(WrapRecord(sound)) : WrapRecord(Mutated(sound));
    const auto before = Prefs::All();
    try {
      ParseAndRestoreJson(UnwrapRecord(record));
    } catch (const std::runtime_error&) {
      // Comparing all the values catches a restore that wrote some entries before it met the bad
      // one.
      ASSERT_EQ(Prefs::All(), before) << record;
    }
    // Checked after accepted records too, since splinters such as "nan" and "1e999" can land in
    // the number.
    ASSERT_TRUE(std::isfinite(Prefs::GetFloat("Bgm_Volume"))) << record;
  }
}

TEST_F(Fuzz, RichTextGivesOnlyLettersThatCanBeDrawn) {
  for (int round = 0; round < Rounds(10000); ++round) {
    const std::string text = Mutated("a<color=#ff8000/40>竜<size=20>😀\n</size></color><color=gold>b</color>");
    for (const Letter& letter : ReadRichText(text, !dice.OneIn(8))) {
      // 0x10ffff is the last Unicode code point; the bound on size matters because digits can be
      // spliced into a size tag.
      ASSERT_TRUE(letter.code <= 0x10ffff && letter.size >= 0 && letter.size <= 10000) << text;
    }
  }
}

/// A backup service with one player signed up.
class ServerFuzz : public Fuzz {
 protected:
  /// Signing in is slow by design, so it comes up seldom.
  cloud::Request AnyRequest() {
    if (dice.OneIn(10)) return {"POST", dice.OneIn(2) ? "/signup" : "/signin", "", Mutated(kCredentials)};
    // Each field stays whole two times in three, so about one request in five, 16 in 81, keeps all
    // four and can get past the first checks.
    return {Sometimes(dice.OneIn(2) ? "PUT" : "GET"), Sometimes(path), Sometimes(token),
            Sometimes(R"({"data":"e30="})")};
  }

  /// Sends the bytes to a port of this machine and gives all that comes back.
  static std::string Exchange(uint16_t port, const std::string& bytes, bool hangUp = true) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may already have closed the connection; without MSG_NOSIGNAL the resulting
    // SIGPIPE would end the test program.
    send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closing the sending side marks the end of the input. Without it, a server still waiting for
    // the rest of a mutated request could leave both ends waiting.
    if (hangUp) shutdown(line, SHUT_WR);
    std::string answer;
    char part[4096];
    // Reads until the server closes the connection or an error occurs, so the answer may come in
    // several parts.
    for (ssize_t count; (count = read(line, part, sizeof part)) > 0;) answer.append(part, count);
    close(line);
    return answer;
  }

  // Members are initialised in the order they are declared: signing up needs the service, and the
  // path and token need the reply to it.
  cloud::BackupService service{folder.Path()};
  const nlohmann::json user =
      nlohmann::json::parse(service.Handle({"POST", "/signup", "", kCredentials}).body);
  const std::string path = cloud::RecordPath(user.at("uid")), token = user.at("token");
};

TEST_F(ServerFuzz, EveryRequestIsAnsweredAndOnlyTheOwnerReachesARecord) {
  for (int round = 0; round < Rounds(1000); ++round) {
    const cloud::Request request = AnyRequest();
    const cloud::Response response = service.Handle(request);
    ASSERT_LT(response.status, 500) << request.body;
    ASSERT_TRUE(nlohmann::json::accept(response.body)) << response.body;
    // POST is left out because signing up and signing in carry no token. For the rest, one changed
    // byte in the token or path must lead to a refusal.
    if (request.method != "POST" && (request.token != token || request.path != path)) {
      ASSERT_GE(response.status, 400) << request.path;
    }
  }
}

TEST_F(ServerFuzz, NoBytesOnTheWireStopTheServer) {
  const cloud::HttpServer server(service, {});
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  for (int round = 0; round < Rounds(500); ++round) {
    const cloud::Request request = AnyRequest();
    // The length is that of the body before the whole message is mutated, so the two may disagree
    // on the wire.
    const std::string bytes = Format(
        "{0} {1} HTTP/1.1\r\nAuthorization: Bearer {2}\r\nContent-Length: {3}\r\n\r\n{4}", request.method,
        request.path, request.token, static_cast<int>(request.body.size()), request.body);
    Exchange(port, Mutated(bytes));
  }
  // Sent without hanging up, so the server has to answer at the blank line. The path is right but
  // there is no token, hence 401: the server still runs and still checks.
  const std::string answer = Exchange(port, Format("GET {0} HTTP/1.1\r\n\r\n", path), false);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 401")) << answer;
}

}  // namespace
}  // namespace vm
