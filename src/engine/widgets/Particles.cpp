/*
 * Computes a burst or an endless stream of sprites from the scaled clock, keeping no state per
 * particle. Configuring builds an immutable recipe that clones share, and playing only notes the
 * start time and changes the seed. Each draw then derives every particle's age, place, size and
 * colour from these, so the same moment and seed give the same picture. The recipe must exist
 * before playing starts.
 */
#include "engine/widgets/Particles.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/art/Theme.h"
#include "engine/display/Canvas.h"
#include "engine/time/Scheduler.h"

namespace vm {
namespace {

double Now() { return Engine::Get().Time().clock.scaled; }

}  // namespace

struct Particles::Recipe {
  int count;
  bool loop;
  float life, stagger;      // Seconds that one lives, and over which they set out.
  float direction, spread;  // Degrees clockwise from straight up.
  float gravity, spin;
  std::vector<float> speed;       // The slowest and the fastest.
  std::vector<float> size, fade;  // Over a life, like the colours.
  std::vector<Color> colors;
};

void Particles::Configure(Attributes& a) {
  Image::Configure(a);
  const bool loop = a.Flag("loop", false);
  const float life = std::max(0.01f, a.Number("life", 0.7f));
  recipe = std::make_shared<Recipe>(Recipe{
      a.Integer("count", 12), loop, life, a.Number("stagger", loop ? life : 0), a.Number("direction", 0),
      a.Number("spread", 360), a.Number("gravity", 0), a.Number("spin", 0), a.Numbers("speed", {100, 300}),
      a.Numbers("size", {40, 16}), a.Numbers("fade", {1, 1, 0}), Theme::Get().ReadColors(a, "colors")});
  // Starting one life in the past fills a loop from the first frame: with the default stagger,
  // even the last particle has already set out at clock zero.
  if (a.Flag("playing", false)) startedAt = -life;
}

// A running loop carries on undisturbed, while a burst starts over with a new seed and so with new
// paths.
void Particles::Play() {
  if (recipe->loop && startedAt) return;
  startedAt = Now();
  ++seed;
}

bool Particles::IsPlaying() const {
  return startedAt && (recipe->loop || Now() - *startedAt < recipe->life + recipe->stagger);
}

void Particles::Draw(Canvas& canvas) {
  if (!artwork || !IsPlaying()) return;
  for (int i = 0; i < recipe->count; ++i) {
    // Starts are spread evenly over the stagger: with 12 particles and 0.6 seconds, number 3 sets
    // out after 0.15.
    const double since = Now() - *startedAt - static_cast<double>(recipe->stagger) * i / recipe->count;
    const double lives = std::floor(since / recipe->life);
    if (lives < 0 || (lives > 0 && !recipe->loop)) continue;
    // Each rebirth in a loop gets an index of its own, and so new random values: of 12 particles,
    // number 3 is 3 in its first life and 15 in its second.
    DrawOne(canvas, static_cast<uint32_t>(i + lives * recipe->count),
            static_cast<float>(since - lives * recipe->life));
  }
}

void Particles::DrawOne(Canvas& canvas, uint32_t index, float age) const {
  // Six values belong to each index, so `what` must stay from 0 to 5 or neighbours would share
  // them.
  const auto chance = [&](uint32_t what) { return Noise(seed, index * 6 + what); };
  const float t = age / recipe->life;
  const float angle =
      (recipe->direction + (chance(0) - 0.5f) * recipe->spread) * std::numbers::pi_v<float> / 180;
  // In a burst the speed falls evenly to zero at the end of life: at 200 units per second and a
  // life of 0.7, a particle flies 70 units instead of 140.
  const float flown = Along(recipe->speed, chance(1)) * age * (recipe->loop ? 1 : 1 - t / 2);
  const Vec2 at = Vec2{chance(2) * Bounds().w, chance(3) * Bounds().h + recipe->gravity * age * age / 2} +
                  Vec2{std::sin(angle), -std::cos(angle)} * flown;
  const float size = Along(recipe->size, t) * (recipe->count > 1 ? Mix(0.6f, 1.0f, chance(4)) : 1);
  const float largest = std::ranges::max(recipe->size);
  canvas.DrawStretched(*artwork, Rect::Around(at, {size, size}), {largest, largest},
                       {(Along(recipe->colors, t) * color).Faded(Along(recipe->fade, t)),
                        rotation + recipe->spin * age * (chance(5) * 2 - 1), false, mirrored});
}

}  // namespace vm
