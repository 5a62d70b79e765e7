# Shared by ./play and ./test.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev libbullet-dev libopenal-dev
  libfreetype-dev libutf8proc-dev fonts-mplus nlohmann-json3-dev libfmt-dev libstb-dev libcli11-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang-format)

# Installs whichever of the named Debian packages are missing, with one line on the terminal and apt's own output in
# build/install.log, whose tail is shown only if the install fails. Elsewhere it only says what is needed.
install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs its equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    # sudo asks for the password here, before apt's output is sent to the log.
    if ! command -v sudo >/dev/null || ! sudo -v; then
      echo "Skyvault needs Debian packages that are missing. As root, run:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi

  local log=$root/build/install.log
  mkdir -p "$root/build"
  echo "Installing ${missing[*]} (apt's output: build/install.log)" >&2
  if ! { "${as_root[@]}" apt-get update -q &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1 </dev/null; then
    tail -n 25 "$log" >&2
    echo "The install failed; the whole of apt's output is in build/install.log" >&2
    exit 1
  fi
}

# build PRESET [TARGET...]
build() (
  cd "$root"
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
)
