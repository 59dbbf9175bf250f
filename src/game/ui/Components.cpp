/*
 * Enters the UI component classes in the catalogue, each under a text name. A new component of
 * this folder needs its header and a line here before it can be found by name.
 */
#include "game/ui/Components.h"

#include "engine/scene/Catalogue.h"
#include "game/ui/CountDownTimer.h"
#include "game/ui/Deferred.h"
#include "game/ui/EffectExplainDisplay.h"
#include "game/ui/LongPressDetector.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SimpleTranslation.h"
#include "game/ui/StatusBar.h"
#include "game/ui/Toast.h"
#include "game/ui/UVScroll.h"

namespace vm {

void AddUiComponents(Catalogue& catalogue) {
  catalogue.Add<Card>("Card");
  catalogue.Add<CardUI>("CardUI");
  catalogue.Add<CardZone>("CardZone");
  catalogue.Add<CountDownTimer>("CountDownTimer");
  catalogue.Add<Deferred>("Deferred");
  catalogue.Add<EffectExplainDisplay>("EffectExplainDisplay");
  catalogue.Add<EffectExplainPart>("EffectExplainPart");
  catalogue.Add<LongPressDetector>("LongPressDetector");
  catalogue.Add<SaveNotice>("SaveNotice");
  catalogue.Add<SimpleTranslationImage>("SimpleTranslationImage");
  catalogue.Add<SimpleTranslationText>("SimpleTranslationText");
  catalogue.Add<StatusBar>("StatusBar");
  catalogue.Add<Toast>("Toast");
  // One class stands behind three names, so a node of any of them slides its picture in the same
  // way, driven by its own scrollU and scrollV.
  catalogue.Add<UVScroll>("UVScrollAlphaBlend");
  catalogue.Add<UVScroll>("UVScrollParticleAdditive");
  catalogue.Add<UVScroll>("UVScrollUnlit");
}

}  // namespace vm
