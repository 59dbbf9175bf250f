/*
 * Gives a test a live engine over a scene typed into the test itself. Load writes the scene and
 * its templates to a temporary folder, builds a library and an engine on them and runs a first
 * frame. After that a test finds nodes by name and lets time pass in even steps.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/scene/SceneLibrary.h"
#include "support/DeviceTest.h"

namespace vm {

/// An engine on a scene written in the test.
class EngineTest : public DeviceTest {
 protected:
  /// The scene's own lines start at line 2.
  void Load(const std::string& scene, const std::string& templates = "") {
    // The old engine has to go first, because emplace destroys the library it was built on.
    engine.reset();
    std::ofstream(scenes / "scene.xml") << "<scene name='Test'>\n" << scene << "</scene>";
    std::ofstream(scenes / "templates.xml") << "<templates>" << templates << "</templates>";
    engine.emplace(library.emplace(catalogue, scenes.Path(), "en"), audio);
    engine->LoadScene("Test");
    engine->Frame(0);
  }

  template <class T = Node>
  T& Named(std::string_view name) {
    // The cast is to a reference, so a node of another kind throws instead of giving null.
    return dynamic_cast<T&>(*engine->Root().FindChild(name));
  }

  void Pass(double seconds, double frame = 1.0 / 60) {
    // Rounding keeps the count right when the division lands just under a whole number: 0.5
    // seconds make 30 frames.
    for (auto left = std::llround(seconds / frame); left > 0; --left) engine->Frame(frame);
  }

  TempFolder scenes;
  Catalogue catalogue;
  Audio audio{false};
  std::optional<SceneLibrary> library;
  std::optional<Engine> engine;
};

}  // namespace vm
