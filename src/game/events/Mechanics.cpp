/*
 * Registers the event mechanics by name, some of them with constructor arguments or extra
 * operations. One class can serve several names: the growth window and the job ladder are each
 * added twice and differ in the argument they receive.
 */
#include "game/events/Mechanics.h"

#include "engine/scene/Catalogue.h"
#include "game/events/ErrandBoard.h"
#include "game/events/JobLadder.h"
#include "game/events/blacksmith/BlackSmith.h"
#include "game/events/score/RecordEvents.h"
#include "game/events/score/TierCardEvent.h"

namespace vm {
namespace {

// Requires a Mechanic with a Reward method that takes a LooseReward. It adds one operation per
// table entry, so a new reward reaches both users without a change here.
template <class Mechanic>
void AddWithLooseRewards(Catalogue& catalogue, std::string_view name) {
  ComponentType& type = catalogue.Add<Mechanic>(name);
  for (const LooseReward& reward : LooseRewards()) {
    // Capturing by reference is sound because it refers to the static table entry and not to the
    // loop variable.
    type.Add(reward.operation, [&reward](Mechanic& self) { self.Reward(reward); });
  }
}

}  // namespace

void AddMechanicComponents(Catalogue& catalogue) {
  catalogue.Add<StrawTrials>("StrawTrials");
  catalogue.Add<Fireworks>("Fireworks");
  // The ladder is passed by address, so it has to outlive the registration.
  catalogue.Add<CardGrowthWindow>("CardGrowthWindow", &kEventLadder);
  catalogue.Add<CardGrowthWindow>("HanabiGrowthWindow", &kHanabiLadder);
  catalogue.Add<NemesisRecords>("NemesisRecords");
  catalogue.Add<NewYearScore>("NewYearScore");
  // The extra name is an alias for UpdateTokenText, which lets a scene bind the job's own
  // operation name.
  catalogue.Add<JobLadder>("BeastLadder", Token::Beast).Add("UpdateBeastToken", &JobLadder::UpdateTokenText);
  catalogue.Add<JobLadder>("HealerLadder", Token::Healer)
      .Add("UpdateHealerToken", &JobLadder::UpdateTokenText);
  AddWithLooseRewards<ErrandBoard>(catalogue, "ErrandBoard");
  AddWithLooseRewards<BlackSmith>(catalogue, "BlackSmith");
  catalogue.Add<BlackSmithAnimationReceiver>("BlackSmithAnimationReceiver");
  catalogue.Add<BlackSmithPoisonEnhanceUI>("BlackSmithPoisonEnhanceUI");
  catalogue.Add<BlackSmithWeaponPanel>("BlackSmithWeaponPanel");
}

}  // namespace vm
