/*
 * Hands each event to the listener, if one is set, and appends it to a file as one line of JSON.
 * Before a line would take the file past its limit, the older part is cut away.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Device.h"
#include "platform/Log.h"

namespace vm {
namespace {

/// Drops the older half of the lines, so that making room is rare.
void DropOldest(const std::filesystem::path& file, uintmax_t size) {
  std::ifstream input(file, std::ios::binary);
  // With a limit of 1000 and a file of 900 bytes, reading starts at 400 and keeps at most the last
  // 500.
  input.seekg(static_cast<std::streamoff>(size - std::min(size, Analytics::kLargestFile / 2)));
  std::string cutLine;
  // The seek can land in the middle of a line, and its remainder would not be valid JSON.
  std::getline(input, cutLine);
  const std::string kept(std::istreambuf_iterator<char>(input), {});
  // Opening for output empties the file, so the tail has to be in memory by now.
  std::ofstream(file, std::ios::binary) << kept;
}

}  // namespace

std::string AnalyticsEvent::Json() const {
  using Document = nlohmann::ordered_json;
  Document values = Document::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return Document{{"name", name}, {"parameters", values}}.dump(-1, ' ', false,
                                                               Document::error_handler_t::replace);
}

Analytics& Analytics::Current() { return Device::Current().Single<Analytics>(); }
std::filesystem::path Analytics::File() { return Device::Current().DataFolder() / "analytics.jsonl"; }

void Analytics::Send(const AnalyticsEvent& event) {
  if (listener) listener(event);
  const std::string line = event.Json() + '\n';
  std::error_code absent;
  const uintmax_t size = std::filesystem::file_size(File(), absent);
  // A size that can't be read, as before the first event, skips the trimming.
  if (!absent && size + line.size() > kLargestFile) DropOldest(File(), size);
  std::ofstream output(File(), std::ios::binary | std::ios::app);
  output << line << std::flush;
  // The flag is set only on a failure, so the first one is logged and later ones stay quiet.
  if (!output && !std::exchange(complained, true))
    Log::Warning("Events can't be written to " + File().string());
}

}  // namespace vm
