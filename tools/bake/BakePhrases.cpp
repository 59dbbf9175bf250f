// Bakes the phrase model's JSON, {"UW1": {"あ": 12, ...}, ...}, into the text engine's table of scores.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/PhraseModel.h"

namespace {

using namespace vm::PhraseModel;

// The number beside each feature is how many characters its texts must have: 1 for UW1, 3 for TW1.
const std::map<std::string, std::pair<Feature, size_t>> kFeatures = {
    {"UW1", {UW1, 1}}, {"UW2", {UW2, 1}}, {"UW3", {UW3, 1}}, {"UW4", {UW4, 1}}, {"UW5", {UW5, 1}},
    {"UW6", {UW6, 1}}, {"BW1", {BW1, 2}}, {"BW2", {BW2, 2}}, {"BW3", {BW3, 2}}, {"TW1", {TW1, 3}},
    {"TW2", {TW2, 3}}, {"TW3", {TW3, 3}}, {"TW4", {TW4, 3}}};

// Decodes UTF-8. For あ, the bytes e3 81 82, the lead gives length 3 and the bits 3; adding six
// bits from each later byte makes 0xc1, then 0x3042. A text cut off inside a character makes at()
// throw.
std::vector<char32_t> CodesOf(const std::string& text) {
  std::vector<char32_t> codes;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i)
      code = code << 6 | (static_cast<unsigned char>(text.at(at + i)) & 0x3f);
    // Zero is refused because main pads short texts with it.
    if (code == 0 || code > 0xffff)
      throw std::runtime_error("a character outside the model's plane: " + text);
    codes.push_back(code);
    at += length;
  }
  return codes;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: vellumark-bake-phrases MODEL_JSON OUTPUT_CPP");
  std::ifstream in(argv[1]);
  if (!in)
    throw std::runtime_error(std::string("no phrase model at ") + argv[1] + "; run ./check to fetch it");
  const auto model = nlohmann::json::parse(in);
  std::vector<Score> table(kSlots);
  size_t used = 0;
  int64_t total = 0;
  for (const auto& [name, scores] : model.items()) {
    const auto feature = kFeatures.find(name);
    if (feature == kFeatures.end()) throw std::runtime_error("an unknown feature: " + name);
    for (const auto& [text, score] : scores.items()) {
      auto codes = CodesOf(text);
      if (codes.size() != feature->second.second)
        throw std::runtime_error(name + " of the wrong size: " + text);
      // Texts of one or two characters get zeros at the end, since Key takes three codes.
      codes.resize(3);
      const uint64_t key = Key(feature->second.first, codes[0], codes[1], codes[2]);
      // Keeping a quarter of the slots free means that the search below always finds an empty one,
      // marked by key 0, and keeps the runs short.
      if (++used > kSlots * 3 / 4) throw std::runtime_error("the phrase model outgrows its table");
      size_t slot = SlotOf(key);
      while (table[slot].key != 0) slot = (slot + 1) % kSlots;
      table[slot] = {key, score.get<int32_t>()};
      total += table[slot].score;
    }
  }
  // The output is written under another name and renamed last, so a failed run leaves the previous
  // file as it was.
  const std::string partial = std::string(argv[2]) + ".partial";
  std::ofstream out(partial);
  // Throws at once if the file could not be opened, and later if a write fails.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out << "// Baked from the phrase model by vellumark-bake-phrases.\n#include "
         "\"engine/text/PhraseModel.h\"\n\n"
      << "namespace vm::PhraseModel {\n\nconst int32_t kTotal = " << total
      << ";\n\nconst Score kScores[kSlots] = {\n";
  // Empty slots are written too, because a score's position in the array is its slot.
  for (const Score& score : table)
    out << "{0x" << std::hex << score.key << "ull, " << std::dec << score.score << "},\n";
  out << "};\n\n}  // namespace vm::PhraseModel\n";
  // Closing flushes what is left, so a full disk throws here, before the rename.
  out.close();
  std::filesystem::rename(partial, argv[2]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
