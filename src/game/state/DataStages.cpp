/*
 * Records which stages are cleared and keeps a score and a turn count for each. Stage keys tie
 * this together: `CurrentStageKey` names the stage being played, and `StageKey` builds the key for
 * a given stage, level and type. Clears are held in `clearStages` and saved as one string after a
 * change, while scores and turns go straight to `Prefs` under a prefix and the stage key.
 */
#include "game/state/Data.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace vm {
namespace {

/// The stages of each family whose clears are taken back once they have been paid for.
constexpr int kRepeatableStages = 7;

std::string RecordKey(std::string_view prefix, const std::string& stageKey) {
  return std::string(prefix) + stageKey;
}

bool RaiseRecord(const std::string& key, int value) {
  // A tie passes and returns true, so true doesn't prove that a record was beaten.
  if (value < Prefs::GetInt(key)) return false;
  Prefs::SaveInt(key, value);
  return true;
}

}  // namespace

bool Data::IsClearStage(int stageID, StageLevel stageLevel, StageType stageType) const {
  return clearStages.Contains(StageKey(stageID, stageLevel, stageType));
}

void Data::StageClear() {
  // This comes before `CountUpDailyStarClear`, which looks in the list for the clear that opens
  // the star rewards. That way the opening clear itself counts.
  clearStages.Add(CurrentStageKey());
  if (nowStageID == 0)
    Log::Info(Format("Normal stage 0 clear count: {0}", Prefs::AddInt(Key_NormalStage0ClearCount, 1)));
  CountUpDailyStarClear();
  Prefs::SaveString(Key_ClearStages, clearStages.Joined());
}

int Data::NormalStage0ClearCount() const { return Prefs::GetInt(Key_NormalStage0ClearCount); }
int Data::StageHighScore(const std::string& stageKey) const {
  return Prefs::GetInt(RecordKey(Key_Stage_High_Score, stageKey));
}
int Data::StageClearTurn(const std::string& stageKey) const {
  return Prefs::GetInt(RecordKey(Key_Stage_Clear_Turn, stageKey));
}

bool Data::SetStageHighScore(int score) {
  const std::string stageKey = CurrentStageKey();
  // The comparison must come before `RaiseRecord` stores the score, or the score would be compared
  // with itself. It is strict, so a tie isn't new, and the flag is never lowered here.
  if (nowNewYearScoreStageID >= 0 && score > StageHighScore(stageKey)) isNewScore = true;
  return RaiseRecord(RecordKey(Key_Stage_High_Score, stageKey), score);
}

// The largest count is kept, not the best: existing saves hold it that way.
bool Data::SetStageClearTurn(int turn) {
  return RaiseRecord(RecordKey(Key_Stage_Clear_Turn, CurrentStageKey()), turn);
}

void Data::ResetTohoClears_AllLevels() {
  // Both ends belong to the range, so keys built with `None` are removed too.
  RemoveClears(StageType::Toho, StageLevel::Easy, StageLevel::None);
  Log::Info("【東方】全難易度のステージクリアキーを削除しました。");
}

void Data::ResetBlackSmithClears_AllLevels() {
  RemoveClears(StageType::BlackSmith, StageLevel::Easy, StageLevel::None);
  Log::Info("ステージクリアキーを削除しました。");
}

void Data::ResetSecondNormalStageClears() {
  // The same level at both ends limits this to one level, and so to 7 keys.
  RemoveClears(StageType::Second, StageLevel::Normal, StageLevel::Normal);
  Log::Info("【セカンドノーマル】ステージクリアキーを削除しました。");
}

// Walks the levels by their numeric values, so the order of the `StageLevel` enum decides what
// lies in the range. Stages 0 to 6 are covered at each level, and the list is saved even when it
// held none of the keys.
void Data::RemoveClears(StageType type, StageLevel firstLevel, StageLevel lastLevel) {
  std::unordered_set<std::string> keys;
  for (int level = static_cast<int>(firstLevel); level <= static_cast<int>(lastLevel); ++level) {
    for (int stage = 0; stage < kRepeatableStages; ++stage)
      keys.insert(StageKey(stage, static_cast<StageLevel>(level), type));
  }
  clearStages.RemoveFirstOfEach(std::move(keys));
  Prefs::SaveString(Key_ClearStages, clearStages.Joined());
}

}  // namespace vm
