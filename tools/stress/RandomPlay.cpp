// The monkey at the real game, on sound saves and on spoilt ones.
#include <climits>

#include "game/define/Definitions.h"
#include "game/state/GameDataKeys.h"
#include "platform/Format.h"
#include "stress/Monkey.h"
#include "support/GameTest.h"

namespace vm {
namespace {

constexpr int kInputsBetweenRestarts = 500;

/// What the game logs on purpose when a sign-in is refused or it has no store page.
bool IsRefusal(const std::string& error) {
  return error == "StoreNotFound" || error.find("WithEmail failed: ") != std::string::npos;
}

class RandomPlay : public GameTest {
 protected:
  void StartAfresh(const Json& prefs) {
    pilot.reset();
    options.dataFolder = folder / std::to_string(++saves);
    options.language = dice.OneIn(2) ? "en" : "ja";
    options.seed = dice.Below(INT_MAX);
    if (!prefs.empty()) Pilot firstRun(options);
    Launch(prefs);
  }

  /// Every stage cleared or only the campaign, and some of the cards.
  Json AnyLateSave() {
    std::vector<Milestone> clears;
    const bool everything = dice.OneIn(2);
    for (const StageMode& mode : StageModes()) {
      for (int index = 0; const StageSO& stage : Definitions::Get().Stages(mode.type)) {
        for (const StageLevelData& level : stage.stageLevels)
          if (everything) clears.push_back({mode.type, index, level.stageLevel});
        ++index;
      }
    }
    Json save = LateSave(Cleared(clears));
    for (const CardDataSO* card : Definitions::Get().allPlayerCardsList) {
      if (dice.OneIn(3)) save[NumberedKey("StorageCards_", card->serialNum)] = 1 + dice.Below(6);
    }
    return save;
  }

  /// Unlike `Press`, this lets an absurd number overflow its box.
  void PassTheTitle() {
    Do({{"do", "press"}, {"button", "OnStartButtonClicked"}});
    Wait(0.5);
  }

  void Play(int inputs) {
    Monkey monkey(*pilot, dice);
    for (; inputs > 0 && !Engine::Get().Quitting(); --inputs, ++played) {
      monkey.Act();
      for (const std::string& name : Split(monkey.LastTarget(), '/')) {
        if (std::isupper(name[0])) reached.insert(name.substr(0, name.find_first_of("[#")));
      }
    }
    for (const char* kind : {"sounds", "analytics", "notifications"}) Events(kind);
  }

  void StartAnyBattle() {
    const StageType type = dice.Among(StageModes()).type;
    const auto& stages = Definitions::Get().Stages(type);
    if (stages.empty()) return;
    const size_t stage = dice.Below(stages.size());
    if (stages[stage].stageLevels.empty()) return;
    const StageLevel level = dice.Among(stages[stage].stageLevels).stageLevel;
    Do({{"do", "start"}, {"type", NameOf(type)}, {"stage", stage}, {"level", NameOf(level)}});
  }

  Dice dice;
  int saves = 0, played = 0;
  std::set<std::string> reached;  // The names of what was pressed, and of the windows around it.
};

TEST_F(RandomPlay, NoInputBreaksTheGame) {
  const int inputs = Rounds(5000);
  StartAfresh(Json::object());
  while (played < inputs) {
    EXPECT_NO_THROW(Play(std::min<int>(1 + dice.Below(kInputsBetweenRestarts), inputs - played)));
    for (const std::string& error : Errors()) EXPECT_TRUE(IsRefusal(error)) << error;
    std::cout << played << " inputs" << std::endl;
    if (dice.OneIn(2)) {
      Launch();
    } else if (dice.OneIn(4)) {
      StartAfresh(Json::object());
    } else {
      StartAfresh(AnyLateSave());
      PassTheTitle();
      if (dice.OneIn(3)) StartAnyBattle();
    }
  }
  std::cout << "Reached " << Json(reached) << std::endl;
}

// The first rounds give every key the same bad value. Later ones spoil a few keys, each in its own way,
// since one bad value can hide the next.
TEST_F(RandomPlay, NoSavedValueStopsTheGame) {
  const Json bad = {INT_MAX, INT_MIN, 3e38, "9999999999999,-1,,_|{\"竜<size=\n", -1, 1000, "", -3e38};
  ReachHome(LateSave());
  std::set<std::string> keys;
  for (const auto& entry : Prefs::All()) keys.insert(entry.first);
  std::vector<int> serials;
  for (const CardDataSO* card : Definitions::Get().allPlayerCardsList) serials.push_back(card->serialNum);
  for (const std::string& key : GameDataKeys::GetAllKeysWithCards(serials)) keys.insert(key);

  for (int round = 0; round < Rounds(12); ++round) {
    const bool uniform = round < std::ssize(bad);
    Json save = LateSave();
    for (const std::string& key : keys) {
      if (uniform || dice.OneIn(8)) save[key] = uniform ? bad[round] : dice.Among(bad);
    }
    std::cout << "spoilt save " << round << std::endl;
    StartAfresh(save);
    PassTheTitle();
    EXPECT_NO_THROW(Play(100));
    StartAnyBattle();
    EXPECT_NO_THROW(Play(40));
    for (const auto& entry : Prefs::All()) keys.insert(entry.first);
    Errors();  // The game may complain of a bad value, as long as it plays on.
  }
}

}  // namespace
}  // namespace vm
