#include <benchmark/benchmark.h>

#include "engine/text/TextBlock.h"

namespace vm {
namespace {

constexpr std::string_view kPanels[] = {
    "あら、新しい騎士さんね！　顔色が悪いわ、ちゃんと食べてる？　私はクローバー。このキャンプで新人の世話を三"
    "十年"
    "してるの。",
    "A new Markbearer! You look peaky, are you eating? I'm Clover. I've been looking after beginners at this "
    "camp for thirty years.",
};

/// Sets a story panel's text, the first argument's number of times over, in the panel's box: one time fits,
/// longer ones shrink through every size down to the smallest. The second argument picks the language.
void TextSets(benchmark::State& state) {
  std::string text;
  for (int64_t time = 0; time < state.range(0); ++time) text += kPanels[state.range(1)];
  const TextOptions options{.style = {.size = 32, .leading = 1.45f}, .align = Align::Start};
  for (auto _ : state) benchmark::DoNotOptimize(TextBlock(text, options, {612, 268}).Extent());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(TextSets)->ArgsProduct({{1, 10, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vm
