/*
 * Checks the record that carries a save to another device: its exact form, which keys it holds,
 * and how it is read back. Upload collects, builds and wraps the saved keys; UnwrapRecord and
 * ParseAndRestoreJson go the other way and write into Prefs. A restart follows most restores, so
 * the tests see what was really stored.
 */
#include "game/services/BackupRecord.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "game/state/GameDataKeys.h"
#include "platform/Prefs.h"
#include "support/DeviceTest.h"

namespace vm {
namespace {

class BackupRecordTest : public DeviceTest {
 protected:
  static std::string Upload() { return WrapRecord(BuildJson(CollectAllPrefsEntries(std::array{7}))); }

  // The record is taken before the folder changes. The first restart opens the new folder's save,
  // the second drops all that was merely in memory.
  void MoveToAnotherDevice() {
    const std::string record = Upload();
    options.dataFolder = folder / "other";
    RestartDevice();
    ParseAndRestoreJson(UnwrapRecord(record));
    RestartDevice();
  }
};

TEST_F(BackupRecordTest, TheRegistryKeepsItsTables) {
  using namespace GameDataKeys;
  const std::vector sizes = {Basic().size(),           Tutorial().size(), Gacha().size(),
                             Mission().size(),         Stage().size(),    EventsAndMissions().size(),
                             GetJobUnlockKeys().size()};
  // A key added to or removed from a table has to be matched by its count here.
  EXPECT_THAT(sizes, testing::ElementsAre(77, 24, 15, 9, 167, 29, 30));
  EXPECT_EQ(GetDynamicKeys().size(), 426);
  EXPECT_THAT(Stage(), testing::IsSupersetOf({"Forge00", "Forge04", "Healer9", "Healer13"}));
  for (const std::string& key : GetAllKeys()) EXPECT_FALSE(IsLocalToDevice(key)) << key;
  EXPECT_FALSE(IsKnown("SomethingNew"));
}

TEST_F(BackupRecordTest, TheRecordHasAFixedFormAndOrder) {
  EXPECT_EQ(Upload(), R"({"data":"e30="})");
  // The keys are set in another order than the record lists them, so its order can't come from the
  // order of writing.
  Prefs::SetInt("DeckCards_7", 2);
  Prefs::SetInt("playerStarToken", -4);
  Prefs::SetString("LastLoginDate", "a\"b\\\n\r\t");
  Prefs::SetFloat("Bgm_Volume", 0.1f);
  Prefs::SetInt("CardBreak", 1);
  // Quote, backslash, line feed and carriage return are escaped, while the tab goes in as it is.
  EXPECT_EQ(UnwrapRecord(Upload()),
            R"({"CardBreak":{"type":"int","value":"1"},"Bgm_Volume":{"type":"float","value":"0.1"},)"
            R"("LastLoginDate":{"type":"string","value":"a\"b\\\n\r)"
            "\t"
            R"("},"playerStarToken":{"type":"int","value":"-4"},"DeckCards_7":{"type":"int","value":"2"}})");
}

TEST_F(BackupRecordTest, ATransferCarriesAllLastingProgressAndNoTimers) {
  for (const char* key :
       {"playerStarToken2", "StarExchange2_5", "StarCard12", "StarStory6", "LuminaDagger_Level",
        "PoisonSword_Meter", "Exchange_Card_103", "FirstFree_any", "Event5thCard", "Forge_",
        "NewYearScore_Reward_14", "RewardClaimed_0", "Mission_Stage_0_Hard", "HowTo1",
        "Stage_High_Score_0_35_25", "Stage_Clear_Turn_7_2_0", "BGetToken9"}) {
    Prefs::SetInt(key, 3);
  }
  // Braces, quotes and a final backslash inside a value must not end it early.
  Prefs::SetString("DrawnCardHistory", "{{ \"},\" \\\" \\t \t 竜 \\");
  Prefs::SetFloat("Se_Volume", 1.0f / 3);
  // Taken before the three keys below are set, so a transfer that carried them would fail the
  // comparison.
  const auto progress = Prefs::All();
  for (const char* key : {"BS_Cooltime_0", "TQ_Count", "DailyMissionClaimed_1"}) Prefs::SetInt(key, 1);
  MoveToAnotherDevice();
  EXPECT_EQ(Prefs::All(), progress);
}

TEST_F(BackupRecordTest, ARestoreMergesInOneCommitAndThenKeepsTheOldStateOut) {
  Prefs::SetInt("kept", 1);
  const int commits = Prefs::CommitCount();
  // All four entries are counted, though c is one above the largest int and is not stored. The
  // entry without a type becomes a string, in which \t stays a backslash and a t.
  EXPECT_EQ(ParseAndRestoreJson(R"( {"a": {"type":"int","value":" +5 "}, "b":{"value":"\t"},
      "c":{"type":"int","value":"2147483648"},"d":{"type":"float","value":"1E-01"}} )"),
            4);
  EXPECT_EQ(Prefs::CommitCount(), commits + 1);
  // Writes made between the restore and the restart are dropped, so the running game can't
  // overwrite what was restored.
  Prefs::SetInt("a", 0);
  Prefs::DeleteKey("b");
  RestartDevice();
  const std::map<std::string, Prefs::Value, std::less<>> expected = {
      {"a", 5}, {"b", "\\t"}, {"d", 0.1f}, {"kept", 1}};
  EXPECT_EQ(Prefs::All(), expected);
}

TEST_F(BackupRecordTest, ARestoredGameIsMarkedAsBegunWhateverTheRecordSays) {
  for (const char* mark :
       {R"({"type":"string","value":"1"})", R"({"type":"int","value":"0"})",
        R"({"type":"float","value":"0"})", R"({"value":"yes"})", R"({"type":"int","value":"x"})"}) {
    // Removes the mark of the round before, which would otherwise satisfy the check.
    Prefs::DeleteKey("Init");
    EXPECT_EQ(ParseAndRestoreJson(std::string(R"({"Init":)") + mark + "}"), 1);
    RestartDevice();
    EXPECT_EQ(Prefs::GetInt("Init"), 1) << mark;
  }
  Prefs::DeleteKey("Init");
  ParseAndRestoreJson(R"({"Player_Gold":{"type":"int","value":"5"}})");
  RestartDevice();
  EXPECT_FALSE(Prefs::HasKey("Init")) << "a record without the mark adds none";
}

TEST_F(BackupRecordTest, WhatIsNotAWholeRecordChangesNothing) {
  const std::string whole = R"({"a":{"type":"int","value":"1"},"b":{"type":"string","value":"}"}})";
  std::vector<std::string> records = {"[]", R"({"data":null})", R"({"data":"e3*="})", R"({"data":"e30"})"};
  // Every cut of a whole record, from empty to one character short, is wrapped correctly, so the
  // inner text alone gives it away. The brace inside b's value catches a reader that merely looks
  // for a closing one.
  for (size_t length = 0; length < whole.size(); ++length)
    records.push_back(WrapRecord(whole.substr(0, length)));
  for (const char* foreign : {"hello", R"({"a":"b"})", R"({"a":{"b":"c"}})", "{}{}"}) {
    records.push_back(WrapRecord(foreign));
  }
  for (const std::string& record : records) {
    EXPECT_THROW(ParseAndRestoreJson(UnwrapRecord(record)), std::runtime_error) << record;
  }
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(BackupRecordTest, ARestoreThatCannotBeSavedFailsAndTheGameGoesOn) {
  sqlite3* blocker = nullptr;
  sqlite3_open((folder / "save.db").c_str(), &blocker);
  // A second connection takes the write lock, so the restore can't commit; closing it below frees
  // the lock.
  sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  EXPECT_THROW(ParseAndRestoreJson(R"({"a":{"type":"int","value":"1"}})"), std::runtime_error);
  sqlite3_close(blocker);
  // After a failed restore, writes are kept again, unlike after one that succeeded.
  Prefs::SetInt("later", 1);
  RestartDevice();
  EXPECT_THAT(Prefs::All(), testing::ElementsAre(testing::Key("later")));
}

}  // namespace
}  // namespace vm
