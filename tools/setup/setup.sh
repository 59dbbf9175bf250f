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

fetch_icons() {
  local folder=$root/build/icons archive
  [ ! -f "$folder/icons.json" ] || return 0
  step "Fetching the icon set"
  mkdir -p "$folder"
  archive=$folder/$(cd "$folder" && npm pack --silent "$ICON_PACKAGE" | tail -n 1)
  sha256sum --check --quiet <<<"$ICON_SHA256  $archive"
  tar -xzOf "$archive" package/icons.json >"$folder/icons.partial"
  mv "$folder/icons.partial" "$folder/icons.json"
}

# build TARGET [CMAKE_OPTION...]
build() {
  step "Building"
  if [ ! -f "$root/build/build.ninja" ] || [ $# -gt 1 ]; then
    cmake -S "$root" -B "$root/build" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
  fi
  cmake --build "$root/build" --target "$1" >&2
}
