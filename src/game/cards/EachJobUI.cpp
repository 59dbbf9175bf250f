/*
 * Shows one job at a time: its texts, its picture, whether it is locked, and a toggle for each of
 * its skins. SetJobUI stores the job's number first, because ShowPicture, ShowSkins and ChooseSkin
 * all read it from there. Turning a toggle on switches the skin in Data and redraws the picture.
 */
#include "game/cards/EachJobUI.h"

#include "game/state/Data.h"

namespace vm {

EachJobUI::EachJobUI() {
  for (int i = 0; i < std::ssize(SkinToggles); ++i) {
    // Connected once for all jobs, as ChooseSkin looks up the current job when the toggle changes.
    // Turning a toggle off is ignored.
    SkinToggles[i]->onValueChanged.Connect(*this, [this, i](bool isOn) {
      if (isOn) ChooseSkin(i);
    });
  }
}

void EachJobUI::SetJobUI(int jobTypeID) {
  // A number outside the range falls back to job 0.
  _currentJobTypeID = jobTypeID >= 0 && jobTypeID < kJobCount ? jobTypeID : 0;
  const Data& data = *Data::instance;
  const JobData& job = JobDataDefine::GetJobData(JobDataDefine::GetJobTypeByInt(_currentJobTypeID));
  const bool unlocked = data.jobUnlocks[_currentJobTypeID];
  const auto& pictures = data.jobSkinImages.at(_currentJobTypeID).SkinImages;
  if (playerJobNameText) playerJobNameText->SetText(job.Name());
  if (playerJobExplainText) playerJobExplainText->SetText(job.Explain());
  if (lockNote) lockNote->SetActive(!unlocked);
  if (selectJobDot) selectJobDot->SetSiblingIndex(_currentJobTypeID);
  // A locked job, or a panel without skin toggles, shows the job's first picture whatever skin is
  // selected.
  const bool wearsSkin = unlocked && !SkinToggles.empty();
  ShowPicture(wearsSkin ? data.jobSkinData.GetJobSkin(_currentJobTypeID).SelectedPicture(pictures)
                        : pictures.at(0));
  ShowSkins();
}

void EachJobUI::ShowPicture(const std::string& picture) {
  for (Image* image : {&playerJobIconImage, playerJobStandImage}) {
    if (!image) continue;
    image->SetSprite(picture);
    image->locked = !Data::instance->jobUnlocks[_currentJobTypeID];
  }
}

void EachJobUI::ShowSkins() {
  const Data& data = *Data::instance;
  const JobSkin& skins = data.jobSkinData.GetJobSkin(_currentJobTypeID);
  const auto& thumbnails = data.jobSkinImages.at(_currentJobTypeID).SkinThumbnail;
  const bool unlocked = data.jobUnlocks[_currentJobTypeID];
  for (int i = 0; i < std::ssize(SkinToggles); ++i) {
    // A job with two thumbnails uses the first two toggles and hides the rest.
    const bool exists = i < std::ssize(thumbnails);
    SkinToggles[i]->SetActive(exists);
    SkinToggles[i]->interactable = unlocked && skins.IsUnlocked(i);
    // Set without notifying, or filling in the panel would itself call ChooseSkin. A locked job
    // has no toggle on.
    SkinToggles[i]->SetOnWithoutNotify(unlocked && i == skins.SelectedSkinIndex);
    if (exists) skinIcons.at(i)->SetSprite(thumbnails[i]);
  }
}

void EachJobUI::ChooseSkin(int index) {
  Data& data = *Data::instance;
  data.jobSkinData.SwitchSkin(_currentJobTypeID, index);
  const auto& pictures = data.jobSkinImages.at(_currentJobTypeID).SkinImages;
  ShowPicture(data.jobSkinData.GetJobSkin(_currentJobTypeID).SelectedPicture(pictures));
}

}  // namespace vm
