/*
 * Keeps the unlocked skins and the worn skin of each job in a list indexed by job number, stored
 * as one JSON text. Load reads that text, adds the starting skins and fills up missing jobs, or
 * hands over to Init when there is no usable list. Most changes then rewrite the whole text
 * through Save. Load or Init has to run before GetJobSkin, which throws on an empty list.
 */
#include "game/state/JobSkinData.h"

#include <nlohmann/json.hpp>

#include "game/state/DataKeys.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using Json = nlohmann::ordered_json;

// {1, 4} covers skins 1, 2, 3 and 4; a count of 0 covers none.
struct SkinRange {
  int first;
  int count;
};

/// The skins that every player has, by job. Skin 0 of most jobs comes with the job itself.
constexpr SkinRange kStartingSkins[kJobCount] = {{0, 4}, {1, 4}, {1, 5}, {1, 4}, {1, 4},
                                                 {0, 5}, {0, 5}, {1, 3}, {0, 0}};

/// True when any of them was still locked.
bool UnlockStartingSkins(JobSkin& skin) {
  // Unlock reports nothing, so a copy from before shows whether anything changed.
  const std::vector<bool> before = skin.UnlockSkins;
  const auto [first, count] = kStartingSkins[static_cast<int>(skin.JobType)];
  for (int index = first; index < first + count; ++index) skin.Unlock(index);
  return skin.UnlockSkins != before;
}

// The pointer leads into the object passed in, which has to outlive it. Null means that the name
// is missing or holds no array.
const Json* ArrayIn(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_array() ? &*found : nullptr;
}

// The job comes from the record's place in the list; the stored JobType isn't read.
JobSkin ReadSkin(JobType job, const Json& stored) {
  JobSkin skin(job);
  if (const Json* flags = ArrayIn(stored, "UnlockSkins")) {
    // A short list is filled up with locked skins, and a longer one keeps its extra entries.
    skin.UnlockSkins.resize(std::max<size_t>(flags->size(), kSkinsPerJob));
    // Only a JSON true unlocks; a number such as 1 reads as locked.
    for (size_t index = 0; index < flags->size(); ++index) skin.UnlockSkins[index] = (*flags)[index] == true;
  }
  const auto selected = stored.find("SelectedSkinIndex");
  if (selected != stored.end() && selected->is_number_integer())
    skin.SelectedSkinIndex = Saturate(selected->get<int64_t>());
  return skin;
}

}  // namespace

void JobSkin::Unlock(int index) {
  if (index >= 0 && index < std::ssize(UnlockSkins)) UnlockSkins[index] = true;
}

void JobSkin::AllUnlock() {
  // Unlocks skins 0 to 4 for these two jobs and 0 to 2 for the others.
  const int count = JobType == vm::JobType::Ninjya || JobType == vm::JobType::Princess ? 5 : 3;
  for (int index = 0; index < count; ++index) Unlock(index);
}

bool JobSkin::IsUnlocked(int index) const {
  if (index >= 0 && index < std::ssize(UnlockSkins)) return UnlockSkins[index];
  Log::Error(Format("Index out of range: {0}. UnlockSkins size: {1}", index, UnlockSkins.size()));
  return false;
}

void JobSkin::SwitchSkin(int index) {
  if (IsUnlocked(index)) SelectedSkinIndex = index;
}

std::string JobSkin::SelectedPicture(const std::vector<std::string>& pictures) const {
  if (SelectedSkinIndex >= 0 && SelectedSkinIndex < std::ssize(pictures)) return pictures[SelectedSkinIndex];
  return pictures.empty() ? "" : pictures[0];
}

void JobSkinData::Init() {
  JobSkins.clear();
  AddMissingJobs();
  Save();
}

void JobSkinData::Load() {
  // The last argument turns parse exceptions off: bad text gives a value in which ArrayIn finds
  // nothing, so Init takes over.
  const Json record = Json::parse(Prefs::GetString(DataKeys::Key_Job_Skins), nullptr, false);
  const Json* jobs = ArrayIn(record, "JobSkins");
  if (!jobs) return Init();

  JobSkins.clear();
  bool changed = false;
  for (int job = 0; job < kJobCount && job < std::ssize(*jobs); ++job) {
    changed |= UnlockStartingSkins(JobSkins.emplace_back(ReadSkin(static_cast<JobType>(job), (*jobs)[job])));
  }
  AddMissingJobs();
  // Jobs filled up by AddMissingJobs don't count as a change, so they alone cause no save.
  if (!changed) return;
  Save();
  Log::Info("[JobSkinData] Automatically unlocked additional skins for owned Ninja/Princess job.");
}

const JobSkin& JobSkinData::GetJobSkin(int jobTypeID) const {
  return JobSkins.at(Has(jobTypeID) ? jobTypeID : 0);
}

void JobSkinData::UnlockSkin(int jobTypeID, int index) {
  if (Has(jobTypeID)) JobSkins[jobTypeID].Unlock(index);
  Save();
}

void JobSkinData::UnlockAllSkins(int jobTypeID) {
  if (Has(jobTypeID)) JobSkins[jobTypeID].AllUnlock();
  Save();
}

void JobSkinData::UnlockFourthSkinForJob(int jobTypeID) {
  if (Has(jobTypeID)) JobSkins[jobTypeID].UnlockFourthSkinForJob();
}

void JobSkinData::SwitchSkin(int jobTypeID, int index) {
  if (Has(jobTypeID)) JobSkins[jobTypeID].SwitchSkin(index);
  Save();
}

void JobSkinData::AddMissingJobs() {
  // The list's size is the next job's number: with 6 entries, job 6 is added next.
  while (JobSkins.size() < kJobCount)
    UnlockStartingSkins(JobSkins.emplace_back(static_cast<JobType>(JobSkins.size())));
}

void JobSkinData::Save() const {
  Json jobs = Json::array();
  for (const JobSkin& skin : JobSkins) {
    jobs.push_back({{"JobType", skin.JobType},
                    {"UnlockSkins", skin.UnlockSkins},
                    {"SelectedSkinIndex", skin.SelectedSkinIndex}});
  }
  Prefs::SaveString(DataKeys::Key_Job_Skins, Json{{"JobSkins", jobs}}.dump());
}

}  // namespace vm
