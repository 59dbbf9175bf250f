/*
 * Holds the job table, which lasts for the whole run, and finds a job's row by comparing the job
 * field instead of using its number as an index.
 */
#include "game/define/JobDataDefine.h"

#include <algorithm>

namespace vm::JobDataDefine {
namespace {

using enum JobType;

// The rows don't follow the numbers of JobType: Princess is 6 but stands at index 8, after Samurai
// (10) and Astrologer (11). The first row must stay None, because GetJobData falls back to it.
constexpr JobData kJobs[] = {
    {None, "冒険者", "Adventurer", "最大ＨＰ＋５", "MAXHP+5", 0},
    {Fighter, "剣士", "Swordsman", "「武器ダメージ」＋３", "Additional +3 when dealing weapon damage", 3},
    {Healer, "ヒーラー", "Healer", "「かいふく」するとMAXHP＋２", "Max HP +2 every time his HP is restored.",
     7},
    {Shaman, "シャーマン", "Shaman", "「毒」効果＋２", "n+5 when inflicting debuff on an enemy.", 13},
    {Berserker, "ビースト", "Berserker", "「パワーフィールド」効果＋５",
     "The effect of the power field is +5.", 10},
    {Ninjya, "忍者", "Ninjya", "手札＋１", "1 additional card in hand at start of turn.", 12},
    {Samurai, "侍", "Samurai", "左端の武器ダメージ効果３倍）",
     "Triple the damage dealt by the leftmost card.", 5},
    {Astrologer, "星占い師", "Astrologer", "ターンエンド時にデッキがランダムで3枚回復する",
     "At the end of the turn,\n the deck replenishes by three cards randomly.", 5},
    {Princess, "姫", "Princess", "敵を撃破した時にHP全回復", "Restore all HP after defeating an enemy.", 5},
    {Cook, "料理人", "Cook", "能力はないが、強力なカードが使える", "Powerless, yet special cooking cards.",
     5},
    {Summoner, "？？？", "？？？", "ComingSoon", "ComingSoon", 5},
};

}  // namespace

std::span<const JobData> Dic_JobDatas() { return kJobs; }

const JobData& GetJobData(JobType job) {
  // JobType::_Max, for one, has no row, so its number 9 gives the row of None.
  const auto found = std::ranges::find(kJobs, job, &JobData::job);
  return found == std::end(kJobs) ? kJobs[0] : *found;
}

}  // namespace vm::JobDataDefine
