/*
 * Loads small scenes and checks what the engine makes of them: how templates expand and references
 * bind, how mistakes are reported, when components wake, start and die, and where layouts put
 * their children. Most of it is watched through Probe, a component that the fixture adds to the
 * catalogue before a scene is loaded and that notes down the calls it gets.
 */
#include "engine/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "platform/ContentError.h"

namespace vm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what happens to it.
class Probe : public Component {
 public:
  void Note(const std::string& what, int count) { notes.push_back(what + std::to_string(count)); }
  // Makes Note callable from a scene by name: click='Note(tap, 2)' arrives as text and number and
  // leaves the note "tap2".
  OPERATIONS(Component, Note);

  std::vector<std::string> notes;
  // These fields are filled from the scene while the component is constructed, so they are ready
  // before Awake. A label that no node claims stays null, and a missing card setting gives 0.
  NodeList items = Refs("items");
  Text* label = OptionalRef<Text>("label");
  int card = Settings().Integer("card", 0);

 private:
  void Awake() override { notes.emplace_back("awake"); }
  void Start() override { notes.emplace_back("start"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() { catalogue.Add<Probe>("Probe"); }
  Probe& ProbeOf(std::string_view name) { return *Named(name).GetComponent<Probe>(); }
};

TEST_F(SceneTest, TemplatesFillParametersAndSlotsAndRefsGoToTheNearestComponent) {
  Load(R"x(<node name="outer" component="Probe">
            <box name="inner" card="7" jp="箱" en="Box {0}"><repeat count="3"><node ref="items"/></repeat></box>
            <node ref="items"/>
          </node>)x",
       R"x(<template name="box" text="" extra="">
            <node component="Probe"><text ref="label" text="{text}"/><slot/><node ref="items" if="{extra}"/></node>
          </template>)x");
  EXPECT_EQ(ProbeOf("inner").card, 7);
  // Load runs the engine in English, so the en text is taken over the jp one. Its {0} is no
  // parameter of the template and stays as written.
  EXPECT_EQ(ProbeOf("inner").label->GetText(), "Box {0}");
  // The three repeated nodes come in through the slot and go to the box's own Probe, the nearest
  // above them; the node beside the box goes to the outer one.
  EXPECT_EQ(ProbeOf("inner").items.size(), 3);
  EXPECT_EQ(ProbeOf("outer").items.size(), 1);
  EXPECT_EQ(ProbeOf("outer").label, nullptr);
}

TEST_F(SceneTest, EveryMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"<blob/>", "unknown element"},
      {"<node wdith='3'/>", "wdith"},
      {"<node w='wide'/>", "wants a number"},
      {"<node component='Probe' crad='1'/>", "crad"},
      {"<node component='Prob'/>", "unknown component"},
      {"<image sprite='no-such:gold'/>", "unknown sprite"},
      {"<text color='mauve'/>", "unknown colour"},
      {"<text en='Only English'/>", "'jp' is missing"},
      {"<node ref='nobody'/>", "nobody"},
      {"<node component='Probe'><node ref='label'/></node>", "not the kind"},
      {"<button click='Nothing'/>", "Nothing"},
      {"<button component='Probe' click='Note(x)'/>", "takes 2"},
      {"<node w=3/>", "attribute"},
  };
  for (const auto& [scene, problem] : kCases) {
    // Some of these mistakes are in the markup and others in references or click actions, yet each
    // has to surface while the scene loads, not when a player presses the button.
    EXPECT_THAT([&] { Load(scene); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("scene.xml:2: "), HasSubstr(problem))));
  }
}

TEST_F(SceneTest, AComponentWakesWhenFirstShownAndStartsOnce) {
  Load(
      "<node name='window' active='false'><button name='probe' component='Probe' click='Note(tap, "
      "2)'/></node>");
  EXPECT_THAT(ProbeOf("probe").notes, ElementsAre());
  // Showing it twice wakes it once. No frame runs in this loop, so the start is noted only during
  // the Pass below.
  for (const bool active : {true, false, true}) Named("window").SetActive(active);
  EXPECT_THAT(ProbeOf("probe").notes, ElementsAre("awake"));
  Pass(0.1);
  Named<Button>("probe").Click();
  EXPECT_THAT(ProbeOf("probe").notes, ElementsAre("awake", "start", "tap2"));
}

TEST_F(SceneTest, ADestroyedNodeLastsToTheFramesEndAndTakesItsTweensAndListenersAlong) {
  Load("<node name='parent'/>", "<template name='thing'><node component='Probe'/></template>");
  // A handle can still be asked after its target is gone, when it turns false; a plain reference
  // would dangle.
  const Handle<Probe> probe = &Prefab("thing").Instantiate<Probe>(Named("parent"));
  int calls = 0;
  Signal<> signal;
  signal.Connect(*probe, [&] { ++calls; });
  probe->Every(0.1f, [&] { ++calls; });
  probe->node.Destroy();
  EXPECT_TRUE(probe);
  // In this second the timer would have fired about ten times and the signal adds one more, so a
  // count of 0 shows that both connections died with the node.
  Pass(1);
  signal.Emit();
  EXPECT_FALSE(probe);
  EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, RowsColumnsAndGridsPlaceWhatIsActive) {
  Load(R"(<column name="column" x="10" y="20" w="300" h="auto" pad="10" gap="5">
            <row h="50" gap="10"><node name="fixed" w="70"/><node name="rest"/></row>
            <grid h="auto" columns="2" gap="20"><repeat count="3"><node name="cell{i}" h="40"/></repeat></grid>
          </column>
          <row x="0" w="200" squeeze="true"><repeat count="3"><node name="card{i}" w="100"/></repeat></row>
          <grid x="0" y="0" w="200" h="100" columns="2" squeeze="true">
            <repeat count="5"><node name="chip{i}" w="100" h="50"/></repeat>
          </grid>)");
  // The pad of 10 leaves the column 280 wide inside, from x 20. The fixed node takes 70 and the
  // gap 10, so the rest starts at 100 and gets 200.
  EXPECT_EQ(Named("rest").CanvasRect(), (Rect{100, 30, 200, 50}));
  // The grid starts at 30 + 50 + 5 = 85, and its second row at 85 + 40 + 20 = 145. Each cell is
  // (280 - 20) / 2 = 130 wide.
  EXPECT_EQ(Named("cell2").CanvasRect(), (Rect{20, 145, 130, 40}));
  // An auto height sums what is inside: 10 + 50 + 5 + 100 + 10, where 100 is two rows of 40 and
  // their gap.
  EXPECT_EQ(Named("column").Size().y, 175);
  // Three cards of 100 squeezed into 200 overlap, each 50 further than the last.
  EXPECT_EQ(Named("card2").CanvasRect().x, 100);
  // Two columns would need three rows for five chips, and the height of 100 holds two, so the grid
  // goes to three overlapping columns.
  EXPECT_EQ(Named("chip2").CanvasRect(), (Rect{100, 0, 100, 50})) << "a third row would not fit";
  EXPECT_EQ(Named("chip4").CanvasRect(), (Rect{50, 50, 100, 50}));

  Named("fixed").SetActive(false);
  Named("cell0").SetActive(false);
  Named("chip0").SetActive(false);
  EXPECT_EQ(Named("rest").Size().x, 280);
  // Without cell0 the other two share one row, so the grid shrinks from 100 to 40 and the column
  // by 60.
  EXPECT_EQ(Named("column").Size().y, 115);
  EXPECT_EQ(Named("chip4").CanvasRect(), (Rect{100, 50, 100, 50})) << "four fit two by two";
}

}  // namespace
}  // namespace vm
