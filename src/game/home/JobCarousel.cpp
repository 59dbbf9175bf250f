/*
 * Lets the player step round a ring of jobs and shows the hero of the job in use. The job being
 * looked at, currentJob, may differ from the player's own job in Data while a locked one is on
 * view.
 */
#include "game/home/TitleManager.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"

namespace vm {

// The remainder of a negative number is negative in C++, so a full lap is added first: -1 becomes
// the last job, and kJobCount becomes 0.
static int OnRing(int job) { return (job + kJobCount) % kJobCount; }

void TitleManager::RefleshUnlockJobsList() {
  currentJob = Data::instance->PlayerJobIndex();
  ShowJobs();
}

void TitleManager::ShowJobs() {
  // The first panel shows the job before the current one, and each later panel the next along the
  // ring.
  for (int job = currentJob - 1; EachJobUI * panel : eachJobUIs) panel->SetJobUI(OnRing(job++));
  ShowHero();
}

void TitleManager::ShowHero() {
  const Data& data = *Data::instance;
  const int job = data.PlayerJobIndex();
  const JobData& row = data.PlayerJobData();
  heroImage.SetSprite(
      data.jobSkinData.GetJobSkin(job).SelectedPicture(data.jobSkinImages.at(job).SkinImages));
  heroNameText.SetText(row.Name());
  heroSkillText.SetText(row.Explain());
}

void TitleManager::StepJob(int by) {
  currentJob = OnRing(currentJob + by);
  // A locked job can be looked at but doesn't become the player's job, so ShowHero keeps the old
  // hero.
  if (Data::instance->jobUnlocks.at(currentJob)) Data::instance->SetPlayerJob(currentJob);
  ShowJobs();
  PlaySE(SEName::CardSet);
}

void TitleManager::OpenJobChangePanel() {
  SetJobPanelOpen(true);
  PlaySE(SEName::DecideA);
}

void TitleManager::CloseJobChangePanel() {
  SetJobPanelOpen(false);
  PlaySE(SEName::DecideB);
}

void TitleManager::SetJobPanelOpen(bool open) {
  JobChangePanel.SetActive(open);
  JobSkillWindow.SetActive(!open);
  HomeButton.SetActive(!open);
  heroImage.SetActive(!open);
  ShowJobs();
}

}  // namespace vm
