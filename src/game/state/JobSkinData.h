#pragma once

#include <vector>

#include "game/define/JobDataDefine.h"

namespace vm {

/// Which skins of one job are unlocked, and which is worn.
struct JobSkin {
  explicit JobSkin(vm::JobType jobType) : JobType(jobType) {}

  void Unlock(int index);
  void AllUnlock();
  void UnlockFourthSkinForJob() { Unlock(3); }
  void UnlockFiveSkinForJob() { Unlock(4); }
  bool IsUnlocked(int index) const;
  /// A locked skin changes nothing.
  void SwitchSkin(int index);
  /// The worn skin's entry of a list of `JobSkinImage`, or else its first. Empty when the list is.
  std::string SelectedPicture(const std::vector<std::string>& pictures) const;

  vm::JobType JobType;
  std::vector<bool> UnlockSkins = std::vector<bool>(kSkinsPerJob);
  int SelectedSkinIndex = 0;  // As stored, so it may name no skin.
};

/// The skins of every job, saved as one JSON text. Changes to a job that has no record do nothing.
class JobSkinData {
 public:
  void Init();
  /// A missing or unreadable record starts anew; a short one is filled up.
  void Load();

  /// A number outside the ring of jobs gives the starting job's skins.
  const JobSkin& GetJobSkin(int jobTypeID) const;
  bool IsUnlockedSkin(int jobTypeID, int index) const { return GetJobSkin(jobTypeID).IsUnlocked(index); }

  void UnlockSkin(int jobTypeID, int index);
  void UnlockAllSkins(int jobTypeID);
  /// Doesn't save.
  void UnlockFourthSkinForJob(int jobTypeID);
  void SwitchSkin(int jobTypeID, int index);

  std::vector<JobSkin> JobSkins;  // By job number.

 private:
  bool Has(int jobTypeID) const { return jobTypeID >= 0 && jobTypeID < std::ssize(JobSkins); }
  void AddMissingJobs();
  void Save() const;
};

}  // namespace vm
