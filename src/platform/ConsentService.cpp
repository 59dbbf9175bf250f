/*
 * Holds the player's answer in memory and as one word in a file, which the constructor reads back
 * at the next start.
 */
#include "platform/ConsentService.h"

#include <fstream>

#include "platform/Device.h"
#include "platform/Files.h"

namespace vm {
namespace {

constexpr char kAccepted[] = "accepted";
constexpr char kDeclined[] = "declined";

std::filesystem::path AnswerFile() { return Device::Current().DataFolder() / "consent.txt"; }

}  // namespace

ConsentService::ConsentService() {
  std::string word;
  // A missing file leaves the word empty. That, like an unknown word, keeps the answer at `None`,
  // so consent is still required.
  std::ifstream(AnswerFile()) >> word;
  if (word == kAccepted) answer = Answer::Accepted;
  if (word == kDeclined) answer = Answer::Declined;
}

void ConsentService::Remember(bool accepted) {
  answer = accepted ? Answer::Accepted : Answer::Declined;
  ReplaceFile(AnswerFile(), accepted ? kAccepted : kDeclined);
}

std::optional<std::string> ConsentService::ErrorOf(Step step) const {
  if (step != failingStep) return std::nullopt;
  return "The consent service is not available.";
}

}  // namespace vm
