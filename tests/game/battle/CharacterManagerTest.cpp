/*
 * Drives CharacterManager directly, mostly without playing cards, and checks health, statuses, hit
 * effects, enemy pictures and scores. Fight starts a duel under a chosen job and returns the
 * manager, whose changes the tests then make one call at a time. Sounds and Errors tell what a
 * call set off, Bar and Icon find what is drawn for a side, and Wait lets animations run. The tour
 * at the end makes the same kinds of changes for pictures in both languages.
 */
#include "game/battle/CharacterManager.h"

#include <climits>

#include "game/battle/BattleManager.h"
#include "game/battle/BattleTest.h"

namespace vm {
namespace {

using enum StatusEffectType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Indexes into nowHP, maxHP and the status points, and the side that the manager's calls expect.
constexpr int kPlayer = 0, kEnemy = 1;

class CharacterManagerTest : public BattleTest {
 protected:
  /// A duel with an enemy of 100 health.
  CharacterManager& Fight(JobType job = JobType::None) {
    // Launches by itself instead of leaving it to Duel, so that the job is already set when the
    // duel begins.
    Launch({{"Tutorial", 2}});
    Data::instance->playerJob = job;
    Duel(Copies(20, CardOf(1, {{"Heal", 1}})), 100);
    // Reading the sounds also clears them, so a test hears just what it causes itself.
    Sounds();
    return *Find<CharacterManager>();
  }
  Node& Bar(int side) {
    return Field("CharacterManager", side == kPlayer ? "playerStatusUI" : "enemyStatusUI");
  }
  // Icons are named after the number of their status, so this follows the order of
  // StatusEffectType.
  Node& Icon(int side, StatusEffectType type) {
    return Bar(side).Child("status" + std::to_string(static_cast<int>(type)));
  }
  // The cast to a reference throws if the field holds no particles, so a wrong name cannot pass as
  // "not playing".
  bool Plays(std::string_view field) {
    return dynamic_cast<Particles&>(Field("CharacterManager", field)).IsPlaying();
  }
};

TEST_F(CharacterManagerTest, HealthStopsAtTheMaximumAndTheDefeatedStayDown) {
  CharacterManager& fighters = Fight();
  const int full = Data::instance->GetMaxHp() + 5;
  // A change of 0 is neither a hit nor a heal and makes no sound.
  fighters.ChangeStatus_NowHP(kPlayer, 0);
  EXPECT_THAT(Sounds(), IsEmpty());
  fighters.ChangeStatus_NowHP(kPlayer, INT_MAX);
  EXPECT_EQ(fighters.nowHP[kPlayer], full);

  // Health may go below zero and is stored that way, though the display stops at 0. The heal of 50
  // must not lift -3, or a defeated fighter would come back.
  fighters.ChangeStatus_NowHP(kPlayer, -full - 3);
  fighters.ChangeStatus_NowHP(kPlayer, 50);
  EXPECT_EQ(fighters.nowHP[kPlayer], -3);
  EXPECT_TRUE(Shows("0 / " + std::to_string(full)));

  fighters.ChangeStatus_NowHP(2, -1);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("charaID 2")));
}

TEST_F(CharacterManagerTest, AHealerGrowsWithEachHealUntilTheMaximumIsRestored) {
  CharacterManager& fighters = Fight(JobType::Healer);
  const int base = Data::instance->GetMaxHp();
  // Healing starts below the maximum. The heal of 5 counts as 7 for this job and raises the
  // maximum by 2, so base - 6 becomes base + 1. Restoring the maximum then cuts health back to
  // base.
  fighters.ChangeStatus_NowHP(kPlayer, -6);
  fighters.ChangeStatus_NowHP(kPlayer, 5);
  EXPECT_EQ(fighters.maxHP[kPlayer], base + 2);
  EXPECT_EQ(fighters.nowHP[kPlayer], base + 1);
  fighters.RecoverMaxHP_Player();
  EXPECT_EQ(fighters.nowHP[kPlayer], base);

  // Losing 3 of the maximum also costs 3 health, and the flame adds its 2. Restoring the maximum
  // does not give that health back.
  fighters.ChangeStatusEffect(kPlayer, Flame, 2);
  fighters.ChangeStatus_MaxHP(kPlayer, -3);
  fighters.RecoverMaxHP_Player();
  EXPECT_EQ(fighters.maxHP[kPlayer], base);
  EXPECT_EQ(fighters.nowHP[kPlayer], base - 3 - 2);
}

TEST_F(CharacterManagerTest, HitsSoundTheirSizeAndTheLargestIsRecorded) {
  CharacterManager& fighters = Fight();
  // The sizes change at 5 and at 10. The 9 comes after the 10 to show that a smaller hit leaves
  // the record alone.
  for (const auto& [damage, sound, sparks] : {std::tuple{4, "Damage5", "enemyDamageParticle"},
                                              {5, "Damage10", "enemyDamageParticle2"},
                                              {10, "DamageToEnemy", "enemyDamageParticle3"},
                                              {9, "Damage10", "enemyDamageParticle2"}}) {
    fighters.ChangeStatus_NowHP(kEnemy, -damage);
    EXPECT_THAT(Sounds(), ElementsAre(HasSubstr(sound)));
    EXPECT_TRUE(Plays(sparks));
    Node& numbers = Field("CharacterManager", "enemyDamageRoot");
    EXPECT_EQ(numbers.Child<Text>("amount").GetText(), std::to_string(damage));
    // The number must be gone before the next hit, or Child could find the old one.
    Wait(1);
    EXPECT_THAT(numbers.GetChildren(), IsEmpty());
  }
  EXPECT_EQ(TextOf("CharacterManager", "currentBattleHighestDamageText"), "10");
  // The size of INT_MIN does not fit in an int, so the record has to stop at INT_MAX.
  fighters.ChangeStatus_NowHP(kEnemy, INT_MIN);
  EXPECT_EQ(fighters.highestAttackDamage, INT_MAX);
}

TEST_F(CharacterManagerTest, OnlyTheEnemysArmourWearsAndBreaks) {
  CharacterManager& fighters = Fight();
  fighters.ActivateEnemyArmor();
  for (const int side : {kPlayer, kEnemy}) {
    // With 2 points, the enemy's first hit leaves 1 and no Break; the second takes the last point
    // and brings Break 3. The same two hits leave the player's 2 as they were.
    fighters.ChangeStatusEffect(side, Armor, 2);
    fighters.ChangeStatus_NowHP(side, -1);
    EXPECT_EQ(fighters.Points(side, Break), 0);
    fighters.ChangeStatus_NowHP(side, -1);
  }
  EXPECT_EQ(fighters.Points(kPlayer, Armor), 2);
  EXPECT_EQ(fighters.Points(kEnemy, Armor), 0);
  EXPECT_EQ(fighters.Points(kEnemy, Break), 3);
  EXPECT_FALSE(Plays("enemyArmor"));
  EXPECT_TRUE(Plays("enemyBreak"));
}

TEST_F(CharacterManagerTest, TheTurnEndTicksAndWearsOffOnlyThePassingStatuses) {
  CharacterManager& fighters = Fight();
  for (int i = 0; i < kStatusEffectCount; ++i) fighters.ChangeStatusEffect(kEnemy, StatusEffectType{i}, 9);
  // Lowers regeneration to 4 so that its heal can be told from the poison's 9, while Hanabi stops
  // at 0 instead of going negative.
  fighters.ChangeStatusEffect(kEnemy, Regeneration, -5);
  fighters.ChangeStatusEffect(kEnemy, Hanabi, -99);
  fighters.OnTurnEnd();
  // The order matters: poison first gives 100 - 9 + 4 = 95. Healing first would be lost at the
  // full 100 and leave 91.
  EXPECT_EQ(fighters.nowHP[kEnemy], 100 - 9 + 4);
  EXPECT_THAT(Sounds(), Contains(HasSubstr("Poison")));
  // The poison's hit also wore the armour; mana stopped at 8.
  EXPECT_THAT(std::span(fighters.statusEffectsPoints[kEnemy]).first(11),
              ElementsAre(8, 8, 8, 8, 0, 3, 8, 8, 8, 8, 9));
  EXPECT_TRUE(Icon(kEnemy, Mana_G).Shown());
  EXPECT_FALSE(Icon(kEnemy, Hanabi).Shown());
  // This one still has its 9 points but shows no icon, unlike Hanabi, which is hidden because it
  // is at 0.
  EXPECT_FALSE(Icon(kEnemy, NextHandBoost).Shown());

  fighters.RemoveAllSummonStatus(kEnemy);
  EXPECT_EQ(fighters.Points(kEnemy, Summon_Tsukuyomi) + fighters.Points(kEnemy, Summon_Stella2), 0);
  EXPECT_EQ(fighters.Points(kEnemy, NextHandBoost), 9);
}

TEST_F(CharacterManagerTest, TheDefeatAnimationRunsOnceToItsEnd) {
  CharacterManager& fighters = Fight();
  // Copied before the defeat, since the handle turns false once the picture is gone and so tells
  // when the animation ended.
  const Handle<EnemyPicture> picture = fighters.enemyPicture;
  fighters.ChangeStatus_NowHP(kEnemy, -100);
  Wait(0.15);
  ASSERT_TRUE(picture);
  // All three calls arrive in the middle of the animation. Had one restarted it, the picture would
  // still be there 0.1 seconds later.
  fighters.ChangeStatus_NowHP(kPlayer, -1);
  picture->DamageAnimation();
  picture->DefeatAnimation();
  Wait(0.1);
  EXPECT_FALSE(picture);
  // Health must also be able to change while there is no enemy picture.
  fighters.ChangeStatus_NowHP(kPlayer, 1);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CharacterManagerTest, TheNextEnemyOutlivesTheLastOnesDefeatAndInheritsAllButPoison) {
  CharacterManager& fighters = Fight();
  fighters.ChangeStatusEffect(kEnemy, Flame, 4);
  // Struck down, or felled by the loss of its maximum health and the flame.
  for (const bool struck : {true, false}) {
    fighters.ChangeStatusEffect(kEnemy, Poison, 4);
    struck ? fighters.ChangeStatus_NowHP(kEnemy, -100) : fighters.ChangeStatus_MaxHP(kEnemy, -100);
    ASSERT_TRUE(fighters.IsEnemyDefeated());
    // The new enemy arrives while the old one's defeat is still running. After a second a single
    // picture must be left, and it must be the new one.
    fighters.SpawnEnemy(*fighters.enemyData);
    Wait(1);
    EXPECT_TRUE(fighters.enemyPicture);
    EXPECT_EQ(Field("CharacterManager", "enemyPictureParent").GetChildren().size(), 1u);
    EXPECT_EQ(fighters.Points(kEnemy, Poison), 0) << struck;
    EXPECT_EQ(fighters.Points(kEnemy, Flame), 4);
  }
}

TEST_F(CharacterManagerTest, ScoreStagesKeepTheBestHitOrTheFewestTurns) {
  // Event and Hanabi store the hit of 7, NewYearScore goes by turns, and Normal stores nothing.
  // The two NewYearScore rows share a stage, so the one worth 0 comes first, before a higher score
  // is kept.
  for (const auto& [type, turns, score] : {std::tuple{"Event", 10, 7},
                                           {"Hanabi", 10, 7},
                                           {"NewYearScore", 40, 0},
                                           {"NewYearScore", 10, 11000},
                                           {"Normal", 10, 0}}) {
    Start(type, 0);
    // Set by hand, so that 40 turns need not be played.
    Find<BattleManager>()->totalTurns = turns;
    Find<CharacterManager>()->ChangeStatus_NowHP(kEnemy, -7);
    Find<CharacterManager>()->SetStageHighScore();
    EXPECT_EQ(Data::instance->StageHighScore(Data::instance->CurrentStageKey()), score) << type;
  }
}

TEST_F(CharacterManagerTest, TheStatusesOfThePlayerKeepClearOfPlayAndTheHandAndTenKeepASpotEach) {
  CharacterManager& fighters = Fight();
  const auto shown = [&] {
    std::vector<Rect> spots;
    for (int type = 0; type < kStatusEffectCount; ++type) {
      if (Node& icon = Icon(kPlayer, StatusEffectType{type}); icon.Active())
        spots.push_back(icon.CanvasRect());
    }
    return spots;
  };
  // Three digits make the widest text wherever a status may go that high; mana still stops at 8.
  for (int type = 0; type < 10; ++type) fighters.ChangeStatusEffect(kPlayer, StatusEffectType{type}, 128);
  const std::vector<Rect> ten = shown();
  ASSERT_EQ(ten.size(), 10);
  for (size_t i = 0; i < ten.size(); ++i) {
    EXPECT_EQ(ten[i].Size(), (Vec2{64, 64}));
    for (size_t j = 0; j < i; ++j) EXPECT_TRUE(ten[i].Intersection(ten[j]).Empty()) << i << " over " << j;
  }

  // With every status given, the icons are checked against the button and the hand, but no longer
  // against each other.
  for (int type = 10; type < kStatusEffectCount; ++type)
    fighters.ChangeStatusEffect(kPlayer, StatusEffectType{type}, 1);
  const Rect play = Field("FieldManager", "cardPlayButton").CanvasRect();
  const Rect hand = Field("FieldManager", "dammyHandUI").CanvasRect();
  for (const Rect& spot : shown()) {
    EXPECT_TRUE(spot.Intersection(play).Empty()) << spot.x;
    EXPECT_TRUE(spot.Intersection(hand).Empty()) << spot.x;
  }
}

using CharacterTour = TourOf<CharacterManagerTest>;
IN_BOTH_LANGUAGES(CharacterTour);

TEST_P(CharacterTour, HitsAndStatuses) {
  Start("Normal", 1);
  CharacterManager& fighters = *Find<CharacterManager>();
  // The maximum goes up first, because a heal stops at it and would otherwise be lost.
  fighters.ChangeStatus_MaxHP(kEnemy, 60);
  fighters.ChangeStatus_NowHP(kEnemy, 60);
  Wait(1);
  for (const int side : {kPlayer, kEnemy}) {
    fighters.ChangeStatusEffect(side, Poison, 3);
    fighters.ChangeStatus_NowHP(side, -14);
  }
  // Short enough to catch the hit while its effects are still on screen.
  Wait(0.15);
  Inspect("hit");
  Wait(1);

  for (const StatusEffectType type :
       {Flame, Armor, Break, Hanabi, Regeneration, Mana_B, Summon_Regnus, Summon_Reimu, NextHandBoost}) {
    for (const int side : {kPlayer, kEnemy})
      fighters.ChangeStatusEffect(side, type, type == Hanabi ? 128 : 12);
  }
  fighters.ActivateEnemyArmor();
  fighters.ChangeStatus_NowHP(kPlayer, 3);
  Wait(0.4);
  Inspect("statuses");

  const auto explained = [&] { return Field("EffectExplainDisplay", "partsList").alpha > 0; };
  // Holding an icon shows the explanation and letting go hides it. Poison has 3 points and Regnus
  // 12, so the 12 looked for after the loop must come from the second icon.
  for (Node* icon : {&Icon(kEnemy, Poison), &Icon(kPlayer, Summon_Regnus)}) {
    icon->PointerDown({});
    Wait(0.5);
    EXPECT_TRUE(explained());
    Inspect("status-held");
    icon->PointerUp({});
    Wait(0.5);
    EXPECT_FALSE(explained());
    Tap(*icon);
  }
  EXPECT_THAT(TextOf("EffectExplainPart", "NameText"), HasSubstr("12"));

  fighters.ChangeStatus_NowHP(kEnemy, -1234567);
  // Falls inside the defeat animation, whose picture is still there at 0.15 seconds and gone by
  // 0.25.
  Wait(0.17);
  Inspect("enemy-defeat");
}

}  // namespace
}  // namespace vm
