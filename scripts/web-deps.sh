#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf,
# SDL2_mixer, Box2D) with Emscripten from Debian's source packages, at the
# versions the native build uses, into DIR/deps/prefix. The sources come
# through a private apt configuration in DIR/deps/apt, so the system's package
# sources are left alone. A library already built at its version is kept.
#   scripts/web-deps.sh DIR
set -euo pipefail
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
deps="$dir/deps"
prefix="$deps/prefix"
apt="$deps/apt"
src="$deps/src"
jobs="${SCREWBOARD_JOBS:-$(nproc)}"
mkdir -p "$prefix/include" "$src" "$apt/sources.list.d" "$apt/state/lists/partial" "$apt/cache/archives/partial"

# The Debian release the machine runs; its sources, signed by Debian's own key.
. /etc/os-release
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian $VERSION_CODENAME main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $VERSION_CODENAME-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $VERSION_CODENAME-security main
LIST
apt_private=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/sources.list.d"
  -o "Dir::State=$apt/state" -o "Dir::Cache=$apt/cache" -o "Dir::State::status=/var/lib/dpkg/status"
  -o "APT::Sandbox::User=root")

# The source package and version behind an installed -dev package.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

lists_ready=0
# The folder the pinned source of the -dev package $1 unpacks to.
source_folder() {
  local pinned
  pinned="$(source_of "$1")"
  echo "$src/${pinned%%=*}-${pinned#*=}"
}

# Unpacks the pinned source of the -dev package $1 unless it is there.
unpack() {
  local pinned folder
  pinned="$(source_of "$1")"
  folder="$(source_folder "$1")"
  if [ ! -d "$folder" ]; then
    if [ "$lists_ready" = 0 ]; then
      apt-get "${apt_private[@]}" -q update
      lists_ready=1
    fi
    rm -rf "$src/download" && mkdir -p "$src/download"
    (cd "$src/download" && apt-get "${apt_private[@]}" -q source "$pinned")
    local unpacked
    unpacked="$(find "$src/download" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    mv "$unpacked" "$folder"
    rm -rf "$src/download"
  fi
}

# Builds one CMake project from the source of the -dev package $1 unless the
# same version is already installed in the prefix.
build() {
  local dev="$1"
  shift
  local stamp="$prefix/.built-$dev"
  local pinned
  pinned="$(source_of "$dev")"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$pinned" ]; then
    return
  fi
  unpack "$dev"
  local folder
  folder="$(source_folder "$dev")"
  echo "Building $pinned for the browser"
  rm -rf "$folder/build-web"
  # MinSizeRel compiles with -Os; the configure checks link unoptimised, which is faster.
  emcmake cmake -S "$folder" -B "$folder/build-web" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$folder/build-web" -j "$jobs" >/dev/null
  cmake --install "$folder/build-web" >/dev/null
  echo "$pinned" > "$stamp"
}

build libsdl2-dev -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build libfreetype-dev -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf-dev -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsdl2-mixer-dev -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
build libbox2d-dev -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# The header-only libraries come from the system, each folder on its own, so
# that the browser build never sees the system's C library headers.
for header in glm nlohmann stb; do
  ln -sfn "/usr/include/$header" "$prefix/include/$header"
done
