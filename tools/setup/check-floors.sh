#!/usr/bin/env bash
# Fails when a floor of src/ includes one above it, when the game includes a library that only the engine and
# the platform may see, or when headers include each other in a circle.
set -euo pipefail
cd "$1"
floors=(cloud platform engine game/{define,state,services,ui,events,rewards,cards,stages,home,battle} app)
status=0

for i in "${!floors[@]}"; do
  above=$(IFS='|'; echo "${floors[*]:i+1}")
  if [ -n "$above" ] && grep -rnE "#include \"($above)/" "${floors[i]}"; then status=1; fi
done
if grep -rnE '#include ("game/home/|<SDL|<sqlite3|<httplib|<sodium|<pugixml)' game/battle; then status=1; fi
if grep -rnE '#include (<SDL|<sqlite3|<libpq|<httplib|<boost|<sodium|<pugixml|"engine/art/Surface|"cloud/)' game; then status=1; fi
grep -rE --include='*.h' '^#include "' . | sed -E 's|^\./(.*):#include "(.*)".*|\1 \2|' | tsort >/dev/null || status=1
exit $status
