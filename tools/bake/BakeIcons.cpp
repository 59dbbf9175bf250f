// Copies the icons that the game names out of the icon set, one "name<TAB>outline" line each.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace {

// Any word could be an icon's name. The few that match by chance cost a line each.
void CollectWords(const std::filesystem::path& file, std::set<std::string>& words) {
  std::ifstream in(file);
  std::string word;
  for (char c; in.get(c);) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
      word += c;
    } else if (!word.empty()) {
      words.insert(std::exchange(word, {}));
    }
  }
}

std::string PathData(const std::string& body) {
  std::string data;
  for (size_t at = 0; (at = body.find(" d=\"", at)) != std::string::npos;) {
    at += 4;
    data += body.substr(at, body.find('"', at) - at);
  }
  return data;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) throw std::runtime_error("usage: vellumark-bake-icons ICONS_JSON OUTPUT FOLDER...");
  std::set<std::string> words;
  for (int i = 3; i < argc; ++i) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
      if (entry.is_regular_file()) CollectWords(entry.path(), words);
    }
  }
  const auto set = nlohmann::json::parse(std::ifstream(argv[1]));
  const std::string partial = std::string(argv[2]) + ".partial";
  std::ofstream out(partial);
  out.exceptions(std::ios::failbit | std::ios::badbit);
  for (const auto& [name, icon] : set.at("icons").items()) {
    if (words.contains(name)) out << name << '\t' << PathData(icon.at("body")) << '\n';
  }
  out.close();
  std::filesystem::rename(partial, argv[2]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
