#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/define/Language.h"

namespace vm {

/// The numbers are in every save.
enum class JobType {
  None,
  Fighter,
  Healer,
  Shaman,
  Berserker,
  Ninjya,
  Princess,
  Cook,
  Summoner,
  _Max,
  Samurai,
  Astrologer
};

/// The jobs on the home screen's ring, each with an unlock flag and skins.
inline constexpr int kJobCount = static_cast<int>(JobType::_Max);
inline constexpr int kSkinsPerJob = 7;

/// One row of the job table.
struct JobData {
  JobType job;
  std::string_view name_JP, name_EN;
  std::string_view explain_JP, explain_EN;
  int requireEXP;  // The price in gems.

  std::string Name() const { return Localized(name_JP, name_EN); }
  std::string Explain() const { return Localized(explain_JP, explain_EN); }
};

/// The pictures of one job, by skin.
struct JobSkinImage {
  std::vector<std::string> SkinImages;
  std::vector<std::string> SkinThumbnail;
  std::vector<std::string> SkinIcon;
};

namespace JobDataDefine {

std::span<const JobData> Dic_JobDatas();
/// A number that names no job gives the starting job's row.
const JobData& GetJobData(JobType job);
constexpr JobType GetJobTypeByInt(int id) { return static_cast<JobType>(id); }

}  // namespace JobDataDefine
}  // namespace vm
