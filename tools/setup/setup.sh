# The steps that ./play and ./check share. The caller sets $root.

PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev
  libsqlite3-dev libpq-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev libboost1.81-dev libssl-dev zlib1g-dev libsodium-dev libglib2.0-bin
  fonts-noto-cjk fonts-noto-color-emoji
  abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base
)
CHECK_PACKAGES=(libsdl2-ttf-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format ccache mold xvfb xauth xdotool sqlite3
  postgresql)

ICON_PACKAGE=@iconify-json/game-icons@1.2.4
ICON_SHA256=f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4
# The scores by which the text engine finds where a Japanese phrase ends.
PHRASE_PACKAGE=budoux@0.10.4
PHRASE_SHA256=928321c195fdefd4a482f5fe52c22d243a4947ae50a8c909d2b289c642f6c709

step() { printf '\033[1m==> %s\033[0m\n' "$1" >&2; }

install_packages() {
  local wanted=("$@") missing=() package as_root=()
  command -v npm >/dev/null || wanted+=(npm)
  if ! command -v apt-get >/dev/null; then
    [ -d "$root/build" ] || step "Install your system's versions of these Debian packages: ${wanted[*]}"
    return
  fi
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  step "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# pack_checked PACKAGE SHA256 FOLDER: packs the npm package into FOLDER, checks it, and prints the archive's path.
pack_checked() {
  local archive
  mkdir -p "$3" || return
  archive=$3/$(cd "$3" && npm pack --silent "$1" | tail -n 1) || return
  sha256sum --check --quiet <<<"$2  $archive" >&2 || return
  echo "$archive"
}

fetch_icons() {
  local folder=$root/build/icons archive
  [ ! -f "$folder/icons.json" ] || return 0
  step "Fetching the icon set"
  archive=$(pack_checked "$ICON_PACKAGE" "$ICON_SHA256" "$folder")
  tar -xzOf "$archive" package/icons.json >"$folder/icons.partial"
  mv "$folder/icons.partial" "$folder/icons.json"
}

fetch_phrase_model() {
  local folder=$root/build/phrases archive
  [ ! -f "$folder/ja.json" ] || return 0
  step "Fetching the phrase model"
  archive=$(pack_checked "$PHRASE_PACKAGE" "$PHRASE_SHA256" "$folder")
  # The package holds the model as a script that assigns one JSON object; only that object is kept.
  tar -xzOf "$archive" package/dist/data/models/ja.js | sed -n 's/^exports\.model = \({.*}\);$/\1/p' >"$folder/ja.partial"
  [ -s "$folder/ja.partial" ] || { step "No model found in $archive"; return 1; }
  mv "$folder/ja.partial" "$folder/ja.json"
  rm "$archive"
}

# build TARGET [CMAKE_OPTION...]
build() {
  step "Building"
  if [ ! -f "$root/build/build.ninja" ] || [ $# -gt 1 ]; then
    cmake -S "$root" -B "$root/build" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
  fi
  cmake --build "$root/build" --target "$1" >&2
}
