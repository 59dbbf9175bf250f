#pragma once

#include <optional>
#include <string>

namespace vm {

/// Remembers, for this device, whether the banner may be chosen by the player's progress.
class ConsentService {
 public:
  enum class Answer { None, Accepted, Declined };
  enum class Step { Update, LoadForm, ShowForm };

  ConsentService();

  bool IsRequired() const { return answer == Answer::None; }
  bool IsAccepted() const { return answer == Answer::Accepted; }
  void Remember(bool accepted);

  /// Gives the error of one step of asking, when there is one.
  std::optional<std::string> ErrorOf(Step step) const;

  /// For tests.
  std::optional<Step> failingStep;

 private:
  Answer answer = Answer::None;
};

}  // namespace vm
