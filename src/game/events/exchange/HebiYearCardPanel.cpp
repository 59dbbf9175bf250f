/*
 * Runs a prize box that is drawn without replacement and paid in HebiYear tokens, which can also
 * be bought with gold. DrawGacha takes the tokens, picks and pays a prize, records it through
 * SaveItem and shows the result. obtainedItems is the saved record, and FillBox rebuilds
 * availableItems from it, so the record must change first. Drawing the ticket prize sets a saved
 * mark that enables the reset, and ResetGacha then clears the record and refills the box.
 */
#include "game/events/exchange/HebiYearCardPanel.h"

#include <algorithm>

#include "game/events/exchange/Goods.h"
#include "game/services/SoundManager.h"
#include "game/state/Data.h"
#include "game/ui/Glossed.h"
#include "game/ui/StatusBar.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Saturate.h"

namespace vm {
namespace {

using enum Goods::Kind;

constexpr std::string_view kObtainedKey = "ObtainedItems", kDrawCountKey = "TokenExchangeCount",
                           kJackpotKey = "HebiYearJackpotKey";
// Resets stop counting here: box 3 is followed by 4, and 4 by 4 again.
constexpr int kLastBoxNumber = 4;
constexpr Color kDrawnTint = Color::Of(0.5f, 0.5f, 0.5f);

struct Prize {
  std::string_view key;
  int picture;
  Goods goods;
};

// The keys are saved as comma-separated text and matched with image names, so they must hold no
// comma, and a renamed key makes earlier draws unknown. The picture numbers run from 0 to 7, so
// resultImages needs at least eight entries.
constexpr Prize gachaItems[] = {
    {"Gold50", 1, {Gold, 50}},   {"Gold100", 2, {Gold, 100}}, {"Gold200", 3, {Gold, 200}},
    {"Gold300", 4, {Gold, 300}}, {"EXP1", 5, {Gems, 1}},      {"EXP3", 6, {Gems, 3}},
    {"EXP5", 7, {Gems, 5}},      {"Ticket", 0, {Tickets, 2}},
};

const Prize* FindPrize(std::string_view key) {
  const auto* found = std::ranges::find(gachaItems, key, &Prize::key);
  return found == std::end(gachaItems) ? nullptr : found;
}

std::vector<std::string> StoredItems() {
  std::vector<std::string> items = Split(Prefs::GetString(kObtainedKey), ',');
  std::erase(items, "");
  return items;
}

}  // namespace

void HebiYearCardPanel::Init(HomeShell&) {
  // The record is loaded first, because FillBox leaves out what it lists.
  LoadData();
  FillBox();
  UpdateGachaStepText();
  panel.SetActive(false);
  ChackDrawButton();
}

void HebiYearCardPanel::Open() {
  panel.SetActive(true);
  UpdateTokenText();
  LoadTokenBuyCostIndex();
  UpdateBuyGoldText();
  CheckGoldPrice();
  ChackDrawButton();
  CheckReset();
  LoadData();
}

void HebiYearCardPanel::Close() {
  panel.SetActive(false);
  onClosed.Emit();
}

// With Gold50 and EXP1 drawn, the box holds the other six prizes in table order.
void HebiYearCardPanel::FillBox() {
  availableItems.clear();
  for (const Prize& prize : gachaItems) {
    if (!IsObtained(prize.key)) availableItems.emplace_back(prize.key);
  }
  UpdateItemImages();
}

void HebiYearCardPanel::DrawGacha() {
  if (!CanPay()) return ShowResult("トークンが足りません!", "Not enough tokens!");
  // An empty box is caught before any tokens are taken.
  if (availableItems.empty()) return;
  RemoveHebiYearToken(TokenRequirement);
  const int index = GetGachaResultIndex();
  Log::Info(Format("GetGachaResultIndex returned: {0}", index));
  // This is a copy because SaveItem refills availableItems, which would leave a reference
  // dangling.
  const std::string prize = availableItems[index];
  // The count rises before SaveItem, which writes it together with the prize. It stops at the
  // largest int and doesn't wrap.
  tokenExchangeCount = SaturatingAdd(tokenExchangeCount, 1);
  SaveItem(prize);
  CheckReset();
  OpenResult(prize);
}

// Besides picking an index this pays the prize, so a call has to be followed by SaveItem, or the
// same prize stays in the box. The lookup finds each key, as FillBox takes them from the table.
int HebiYearCardPanel::GetGachaResultIndex() {
  if (availableItems.empty()) return -1;
  const int index = Random::Range(0, static_cast<int>(availableItems.size()));
  const Goods& goods = FindPrize(availableItems[index])->goods;
  goods.Grant();
  if (goods.kind == Tickets) Prefs::SetInt(kJackpotKey, 1);
  return index;
}

// The record is cleared before FillBox so that all eight prizes return. The mark goes to 0 before
// CheckReset, which then disables the reset button until the ticket is drawn again.
void HebiYearCardPanel::ResetGacha() {
  obtainedItems.clear();
  FillBox();
  currentGachaStep = std::min(currentGachaStep + 1, kLastBoxNumber);
  Prefs::SetInt(kJackpotKey, 0);
  Prefs::SaveString(kObtainedKey, "");
  UpdateGachaStepText();
  ChackDrawButton();
  CheckReset();
  CloseResetPanel();
}

void HebiYearCardPanel::OpenResult(const std::string& result) {
  const Prize* prize = FindPrize(Trim(result));
  ShowResult(result, prize ? prize->goods.Name() : result);
}

// Takes messages as well as prize keys. The text about missing tokens matches no prize, so its
// index is -1: no picture pops, but the panel still opens.
void HebiYearCardPanel::ShowResult(const std::string& result, const std::string& english) {
  ShowGlossed(resultText, result, english);
  const int index = GetResultImageIndex(result);
  Log::Info(Format("Calculated index: {0}", index));
  ShowOnly(resultImages, index);
  if (index < 0) Log::Warning(Format("Index out of range: {0}", index));
  resultPanel.SetActive(true);
  if (index >= 0) Animate().Play(*resultImages[index], "pop");
}

int HebiYearCardPanel::GetResultImageIndex(const std::string& result) {
  const Prize* prize = FindPrize(Trim(result));
  if (!prize) {
    Log::Warning("No index found for result: " + result);
    return -1;
  }
  Log::Info(Format("Found index for result: {0}, Index: {1}", prize->key, prize->picture));
  return prize->picture;
}

void HebiYearCardPanel::UpdateResultImage(int index) {
  for (const Node* image : resultImages) Log::Info("Hiding image: " + image->Name());
  ShowOnly(resultImages, index);
  if (index < 0 || index >= std::ssize(resultImages))
    return Log::Warning(Format("Index out of range: {0}", index));
  Log::Info(Format("Displaying image at index: {0}", index));
  Log::Info("Displaying image: " + resultImages[index]->Name());
}

// Records the prize without paying it or raising the draw count.
void HebiYearCardPanel::OnGachaResult(const std::string& result) {
  SaveItem(result);
  resultPanel.SetActive(true);
}

void HebiYearCardPanel::OnTokenBuyButtonClicked() {
  if (!sale.Buy()) return;
  UpdateTokenText();
  UpdateBuyGoldText();
  CheckGoldPrice();
  ChackDrawButton();
}

void HebiYearCardPanel::DeductGold(int amount) {
  // Negating in 64 bits avoids overflow for the lowest int: -2147483648 becomes 2147483648, which
  // Saturate brings down to 2147483647.
  Data::instance->ChangePlayerGold(Saturate(-int64_t{amount}));
  StatusBar::Instance().UpdateGoldText();
}

void HebiYearCardPanel::AddHebiYearToken(int amount) {
  Data::instance->ChangePlayerHebiYearToken(amount);
  UpdateTokenText();
}

void HebiYearCardPanel::RemoveHebiYearToken(int amount) { AddHebiYearToken(Saturate(-int64_t{amount})); }

// The pictures are found by their names, so the box's content may hold pictures that no prize uses yet.
void HebiYearCardPanel::UpdateItemImages() {
  for (const Image* named : itemImages) {
    const Prize* prize = FindPrize(named->Name());
    if (!prize) {
      Log::Info("Unknown item: " + named->Name());
      continue;
    }
    if (prize->picture >= std::ssize(itemImages)) {
      Log::Info(Format("Index {0} out of bounds.", prize->picture));
      continue;
    }
    // The name only selects the prize; its picture number selects the image to tint, so Gold100
    // tints entry 2. White is set again for prizes that a reset has returned.
    Image& image = *itemImages[prize->picture];
    image.color = IsObtained(prize->key) ? kDrawnTint : kWhite;
    image.Child("drawn").SetActive(IsObtained(prize->key));
  }
}

void HebiYearCardPanel::UpdateTokenText() { tokenText.SetText(Grouped(Data::instance->playerHebiYearToken)); }

void HebiYearCardPanel::UpdateGachaStepText() {
  ShowGlossed(gachaStepText, Format("{0}回目", currentGachaStep), Format("Box {0}", currentGachaStep));
}

void HebiYearCardPanel::UpdateEXPText() { StatusBar::Instance().UpdateExpText(); }

void HebiYearCardPanel::CheckReset() { resetOpenButton.interactable = Prefs::GetInt(kJackpotKey) == 1; }

void HebiYearCardPanel::CheckGoldPrice() {
  if (sale.Price()) TokenBuyButton.interactable = sale.CanAfford();
}

// Replaces the record with the saved one, while LoadItems only adds the saved items that are not
// in it yet.
void HebiYearCardPanel::LoadData() {
  tokenExchangeCount = Prefs::GetInt(kDrawCountKey);
  obtainedItems = StoredItems();
}

void HebiYearCardPanel::SaveData() {
  std::string joined;
  // Commas go between items only, so Gold50 and EXP1 become "Gold50,EXP1", the form that
  // StoredItems splits again.
  for (const std::string& item : obtainedItems) joined += (joined.empty() ? "" : ",") + item;
  Prefs::SetInt(kDrawCountKey, tokenExchangeCount);
  Prefs::SaveString(kObtainedKey, joined);
}

void HebiYearCardPanel::LoadItems() {
  for (const std::string& item : StoredItems()) {
    if (!IsObtained(item)) obtainedItems.push_back(item);
  }
}

// A prize already recorded is not added twice, but the save still runs, so a raised draw count is
// kept. FillBox comes after the record has changed and takes the prize out of the box.
void HebiYearCardPanel::SaveItem(const std::string& item) {
  if (!IsObtained(item)) obtainedItems.push_back(item);
  SaveData();
  FillBox();
  ChackDrawButton();
}

bool HebiYearCardPanel::CanPay() { return Data::instance->playerHebiYearToken >= TokenRequirement; }

bool HebiYearCardPanel::IsObtained(std::string_view item) const {
  return std::ranges::find(obtainedItems, item) != obtainedItems.end();
}

}  // namespace vm
