/*
 * Reads a folder of markup and compiles scenes and templates into blueprints on first request,
 * then serves them from a cache. The constructor sorts elements into scene sources and template
 * definitions without compiling any. Scene expands and compiles a scene's own element, then joins
 * on its children, which CompilePieces spreads over threads; Template does the same work for a
 * single template in one go. Both end in Compile, which turns expanded markup into a blueprint
 * recursively and fails at the element's place when something is unknown.
 */
#include "engine/scene/SceneLibrary.h"

#include <atomic>
#include <charconv>
#include <future>

#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "platform/ContentError.h"
#include "platform/Format.h"

namespace vm {
namespace {

// Counts the calling thread, so three helpers are started.
constexpr int kCompilers = 4;

template <class Widget>
std::unique_ptr<Node> Make() {
  return std::make_unique<Widget>();
}

struct WidgetKind {
  std::string_view tag;
  std::unique_ptr<Node> (*make)();
  Layout::Kind layout = Layout::Kind::Free;
};

// Tags with the same maker differ in the layout that Compile gives the prototype: a row is a plain
// node that arranges its children.
constexpr WidgetKind kWidgets[] = {
    {"image", Make<Image>},
    {"text", Make<Text>},
    {"node", Make<Node>},
    {"scene", Make<Node>},
    {"row", Make<Node>, Layout::Kind::Row},
    {"column", Make<Node>, Layout::Kind::Column},
    {"grid", Make<Node>, Layout::Kind::Grid},
    {"button", Make<Button>},
    {"toggle", Make<Toggle>},
    {"slider", Make<Slider>},
    {"scroll", Make<ScrollView>},
    {"input", Make<TextInput>},
    {"particles", Make<Particles>},
};

MemberName ParseMember(const std::string& text) {
  // Splits at the first dot: "TitleManager.pochMark" has the owner "TitleManager", while
  // "closeButton" has an empty owner and is looked up from the node upwards.
  const size_t dot = text.find('.');
  return dot == std::string::npos ? MemberName{"", text}
                                  : MemberName{text.substr(0, dot), text.substr(dot + 1)};
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Value ParseArgument(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A number has to use up the whole text: "12" and "-3" become ints, while "12a", "1.5" and
  // anything too large for an int stay strings.
  return error == std::errc() && end == text.data() + text.size() ? Value(number) : Value(text);
}

/// "CloseWindow; StoryManager.DisplayPrefabAtIndex(12)"
std::vector<Call> ParseCalls(const std::string& text, Place place) {
  std::vector<Call> calls;
  for (const std::string& piece : Split(text, ';')) {
    const std::string source = Trimmed(piece);
    // Lets a list end with a semicolon.
    if (source.empty()) continue;
    const size_t open = source.find('(');
    // Without a bracket `open` is npos, and substr then takes the whole text as the name.
    Call& call = calls.emplace_back(Call{ParseMember(source.substr(0, open))});
    if (open == std::string::npos || source.ends_with("()")) continue;
    if (!source.ends_with(')')) place.Fail(Format("'{0}' lacks its closing bracket", source));
    // Takes what lies between the brackets: "F(1, 2)" has 7 characters with the bracket at 1, so 4
    // characters from 2 on give "1, 2". There is no quoting, so an argument cannot contain a comma
    // or a semicolon.
    for (const std::string& argument : Split(source.substr(open + 1, source.size() - open - 2), ',')) {
      call.arguments.push_back(ParseArgument(Trimmed(argument)));
    }
  }
  return calls;
}

/// A name for paths, from whatever says most about the node.
std::string NameOf(const Blueprint& blueprint, const std::string& kind) {
  // The first component's name is preferred, then the first reference, then the first click; the
  // kind is the last resort.
  if (!blueprint.components.empty()) return blueprint.components.front()->name;
  if (!blueprint.refs.empty()) return blueprint.refs.front().member;
  return blueprint.click.empty() ? kind : blueprint.click.front().target.member;
}

void NumberNamesakes(std::vector<Blueprint>& siblings) {
  if (siblings.size() < 2) return;
  std::map<std::string, int> seen;
  for (Blueprint& sibling : siblings) {
    // The first of a name keeps it and later ones are numbered from one: three buttons become
    // "button", "button[1]" and "button[2]".
    if (const int earlier = seen[sibling.name]++) sibling.name += Format("[{0}]", earlier);
  }
}

}  // namespace

SceneLibrary::SceneLibrary(const Catalogue& catalogue, const std::filesystem::path& folder,
                           std::string language)
    : catalogue(catalogue), templates(std::move(language)) {
  for (Element& file : ReadMarkupFolder(folder)) {
    if (file.tag == "scene") {
      // The name has to be read before the element is moved from.
      const std::string name = Attributes(file).Required("name");
      sceneSources[name] = std::move(file);
      continue;
    }
    if (file.tag != "templates") file.place.Fail("expected <scene> or <templates>");
    for (Element& definition : file.children) templates.Add(std::move(definition));
  }
}

const Blueprint& SceneLibrary::Scene(std::string_view name) {
  if (const auto ready = scenes.find(name); ready != scenes.end()) return ready->second;
  const auto source = sceneSources.find(name);
  if (source == sceneSources.end()) throw ContentError(Format("there is no scene '{0}'", name));
  const Element& whole = source->second;
  // The scene's element is expanded without its children, which are compiled apart and appended in
  // their original order.
  Blueprint scene = Compile(templates.Expand({whole.tag, whole.attributes, {}, whole.place}));
  for (std::vector<Blueprint>& piece : CompilePieces(whole))
    std::ranges::move(piece, std::back_inserter(scene.children));
  // The pieces were compiled without knowing of each other, so their names can be told apart only
  // once they are together.
  NumberNamesakes(scene.children);
  return scenes[source->first] = std::move(scene);
}

const Blueprint& SceneLibrary::Template(std::string_view name) {
  if (const auto ready = prefabs.find(name); ready != prefabs.end()) return ready->second;
  if (!templates.Has(name)) throw ContentError(Format("there is no template '{0}'", name));
  // The right side is evaluated before the subscript, so a template that fails to compile leaves
  // no empty entry behind to be served later.
  return prefabs[std::string(name)] = Compile(templates.Expand({.tag = std::string(name)}));
}

// The pieces of a scene stand alone, and compiling the home scene is most of the start's work: a few threads
// share them. Expanded markup is bulky; taken a piece at a time, the next piece reuses the memory of the
// last.
std::vector<std::vector<Blueprint>> SceneLibrary::CompilePieces(const Element& scene) const {
  std::vector<std::vector<Blueprint>> pieces(scene.children.size());
  std::atomic<size_t> next = 0;
  const auto compile = [&] {
    // The atomic counter gives each index to one thread, which writes to that slot alone, so
    // `pieces` needs no lock as long as its size stays fixed. Whatever Expand and Compile share
    // must only be read here.
    for (size_t i = next++; i < pieces.size(); i = next++) {
      // The piece is wrapped in the scene's tag for the expansion, and may come out as several
      // children or none.
      const Element expanded = templates.Expand({scene.tag, {}, {scene.children[i]}, scene.place});
      for (const Element& child : expanded.children) pieces[i].push_back(Compile(child));
    }
  };
  std::vector<std::future<void>> helpers;
  for (int i = 1; i < kCompilers; ++i) helpers.push_back(std::async(std::launch::async, compile));
  compile();
  // get() rethrows what a helper threw. If compile() throws on this thread instead, the futures
  // wait for their helpers as they are destroyed, before the locals those helpers use.
  for (auto& helper : helpers) helper.get();
  return pieces;
}

Blueprint SceneLibrary::Compile(const Element& element) const {
  const auto* kind = std::ranges::find(kWidgets, element.tag, &WidgetKind::tag);
  if (kind == std::end(kWidgets)) element.place.Fail(Format("unknown element <{0}>", element.tag));
  Attributes attributes(element);
  Blueprint blueprint{.prototype = kind->make(), .place = element.place};
  blueprint.prototype->layout.kind = kind->layout;
  blueprint.prototype->Configure(attributes);
  for (const std::string& name : Words(attributes.String("component"))) {
    // Points into the catalogue, which must therefore outlive the blueprints.
    blueprint.components.push_back(catalogue.Find(name));
    if (!blueprint.components.back()) element.place.Fail(Format("unknown component '{0}'", name));
  }
  for (const std::string& ref : Words(attributes.String("ref"))) blueprint.refs.push_back(ParseMember(ref));
  // On other kinds of node `click` stays unread, and is refused below or left for the components.
  if (dynamic_cast<Button*>(blueprint.prototype.get()))
    blueprint.click = ParseCalls(attributes.String("click"), element.place);
  // Comes after components, references and clicks, because NameOf draws on all three.
  blueprint.name = attributes.String("name", NameOf(blueprint, attributes.String("template", element.tag)));
  // Without components nobody else will read what is left, so a misspelt attribute fails here.
  // Otherwise the leftovers become settings, which SceneBuilder checks when it makes the
  // components.
  if (blueprint.components.empty()) attributes.RejectUnread();
  blueprint.settings = attributes.Unread();
  blueprint.children.reserve(element.children.size());
  for (const Element& child : element.children) blueprint.children.push_back(Compile(child));
  NumberNamesakes(blueprint.children);
  return blueprint;
}

}  // namespace vm
