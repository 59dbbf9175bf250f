/*
 * Covers the way home with a random tip panel, a random group object and a slider that fills over
 * four seconds. ReturnHome starts loading after three, so the slider is still moving by then.
 */
#include "game/battle/TipsManager.h"

#include "game/state/Data.h"
#include "game/state/Milestone.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace vm {
namespace {

// How many panels from the front of tipsPanels can appear until the lessons are done, which makes
// their order matter.
constexpr int kBeginnerTips = 2;

}  // namespace

void TipsManager::Init() {
  canvasGroup.SetActive(false);
  ShowOnly(tipsPanels, -1);
}

void TipsManager::ShowRandomTipsPanel() {
  canvasGroup.SetActive(true);
  const int count = static_cast<int>(tipsPanels.size());
  // With six panels, the draw covers two before the lessons are done and six afterwards. The
  // minimum keeps it inside a shorter list.
  ShowOnly(tipsPanels, Random::Range(0, kLessonsDone.Cleared() ? count : std::min(count, kBeginnerTips)));
  // In real time, as the battle's own stands still by now.
  Animate().RealTime().Value(
      0, 1, 4, [this](float part) { slider.SetValue(part); }, Ease::Linear);
  ShowRandomOne();
}

bool TipsManager::CheckGroups() const {
  if (groupObjects.empty()) Log::Warning("グループが設定されていません");
  return !groupObjects.empty();
}

void TipsManager::ShowRandomOne() {
  if (CheckGroups()) ShowOnly(groupObjects, Random::Range(0, static_cast<int>(groupObjects.size())));
}

void TipsManager::ShowByPlayerJob() {
  if (!CheckGroups()) return;
  const JobType job = Data::instance->playerJob;
  // The job's number is the index, so groupObjects must follow the order of JobType. Jobs after
  // Cook get -1, which matches no object.
  const int index = job > JobType::Cook ? -1 : static_cast<int>(job);
  ShowOnly(groupObjects, index);
  if (index < 0 || index >= std::ssize(groupObjects))
    Log::Warning(Format("ジョブに対応するオブジェクトが見つかりません index={0}", index));
}

}  // namespace vm
