# The libraries of the browser game, sourced by scripts/build-web: each one
# from its Debian source package, built static with emscripten into
# $prefix. Its text (with the patches and templates beside it) is the key of
# the cache folder, so changing a recipe here builds them all afresh.
# Uses: $cache, $libs, $prefix, $jobs, $recipe_dir, say, die.

# --- the Debian source packages, through a private apt configuration --------

apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Etc::Preferences=/dev/null" -o "Dir::Etc::PreferencesParts=/dev/null"
  -o APT::Sandbox::User=root -o Debug::NoLocking=1)

# deb-src lines for every archive the system fetches binaries from.
private_apt() {
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  : >"$apt_dir/sources.list"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  apt-get "${apt_opts[@]}" update -q >"$apt_dir/update.log" 2>&1 ||
    die "apt-get update with deb-src lines (see $apt_dir/update.log)"
  touch "$apt_dir/lists/.ready"
}

# Unpacks the source package $1 into $libs/src/$1. The newest version that
# can be fetched whole is kept unpacked under $cache/sources/ for later builds;
# when none can, its upstream tarball alone (apt checked it against the
# archive's hashes).
fetch_source() {
  local pkg="$1" kept="$cache/sources/$1" work="$cache/sources/.$1" version=""
  if [[ ! -d "$kept" ]]; then
    [[ -f "$apt_dir/lists/.ready" ]] || private_apt
    rm -rf "$work"
    mkdir -p "$work"
    local versions
    versions=$(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n 's/^Version: //p' | sort -u -r -V)
    [[ -n "$versions" ]] || die "no source package $pkg"
    for version in $versions; do
      if (cd "$work" && apt-get "${apt_opts[@]}" source -q "$pkg=$version" >>"$work.log" 2>&1); then
        break
      fi
      find "$work" -mindepth 1 -delete
      version=""
    done
    if [[ -z "$version" ]]; then
      for version in $versions; do
        (cd "$work" && apt-get "${apt_opts[@]}" source -q --download-only "$pkg=$version" \
          >>"$work.log" 2>&1) || true
        local orig
        orig=$(find "$work" -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc' | head -1)
        if [[ -n "$orig" ]]; then
          tar -C "$work" -xf "$orig"
          version="$version (upstream tarball)"
          break
        fi
      done
    fi
    local tree
    tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)
    [[ -n "$tree" ]] || die "cannot fetch the source of $pkg (see $work.log)"
    mv "$tree" "$kept"
    echo "$version" >"$kept.version"
    rm -rf "$work" "$work.log"
  fi
  cp -a "$kept" "$libs/src/$pkg"
  echo "$pkg $(cat "$kept.version")" >>"$libs/versions"
}

# --- the libraries ----------------------------------------------------------

# Static libraries only; pkg-config sees nothing but the prefix.
# (emconfigure and emcmake replace the first two with emscripten's own
# folders, then add EM_PKG_CONFIG_PATH.)
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH=""
export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
lib_cflags="-O2"

build_zlib() {
  cd "$libs/src/zlib"
  CFLAGS="$lib_cflags" emconfigure ./configure --static --prefix="$prefix"
  emmake make -j"$jobs" libz.a
  emmake make install
}

build_libpng() {
  local b="$libs/build/libpng"
  mkdir -p "$b"
  emcmake cmake -S "$libs/src/libpng1.6" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DPNG_SHARED=OFF \
    -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DCMAKE_C_FLAGS="$lib_cflags"
  cmake --build "$b" -j"$jobs"
  cmake --install "$b"
}

build_freetype() {
  local b="$libs/build/freetype"
  mkdir -p "$b"
  emcmake cmake -S "$libs/src/freetype" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DCMAKE_C_FLAGS="$lib_cflags"
  cmake --build "$b" -j"$jobs"
  cmake --install "$b"
}

build_pixman() {
  local src="$libs/src/pixman" b="$libs/build/pixman"
  # WebAssembly here has no threads; the dependency would add -pthread.
  sed -i "s/^dep_threads = dependency('threads')/dep_threads = dependency('', required : false)/" \
    "$src/meson.build"
  grep -q "dependency('', required : false)" "$src/meson.build" ||
    die "pixman's meson.build no longer asks for threads the way this script expects"
  cat >"$libs/emscripten.cross" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
pkgconfig = 'pkg-config'

[properties]
needs_exe_wrapper = true

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
  rm -rf "$b"
  local off=()
  local opt
  for opt in loongson-mmi mmx sse2 ssse3 vmx arm-simd neon a64-neon iwmmxt mips-dspr2 gnu-inline-asm; do
    off+=("-D$opt=disabled")
  done
  CFLAGS="$lib_cflags" meson setup "$b" "$src" --cross-file "$libs/emscripten.cross" \
    --prefix="$prefix" --libdir=lib --default-library=static --buildtype=release \
    -Dtests=disabled -Dlibpng=disabled -Dgtk=disabled -Dopenmp=disabled -Dtimers=false \
    "${off[@]}"
  ninja -C "$b" -j"$jobs"
  ninja -C "$b" install
}

build_cairo() {
  local src="$libs/src/cairo"
  cd "$src"
  patch -p1 --forward <"$recipe_dir/cairo-spline-callbacks.patch"
  # The bundled config.sub does not know the wasm32 triple; the system's does.
  cp /usr/share/misc/config.sub build/config.sub
  cp /usr/share/misc/config.guess build/config.guess
  # Keep make from regenerating the autotools files it finds newer than their sources.
  find . -name 'aclocal.m4' -exec touch {} +
  find . -name 'configure' -exec touch {} +
  find . -name 'Makefile.in' -exec touch {} +
  find . -name 'config.h.in' -exec touch {} +
  # WebAssembly stores doubles little-endian, which configure cannot test
  # when cross-compiling.
  ax_cv_c_float_words_bigendian=no CFLAGS="$lib_cflags -DCAIRO_NO_MUTEX=1" emconfigure ./configure \
    --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
    --enable-png --enable-ft --disable-fc --disable-xlib --disable-xlib-xrender --disable-xcb \
    --disable-xlib-xcb --disable-xcb-shm --disable-gl --disable-glesv2 --disable-glesv3 \
    --disable-egl --disable-glx --disable-wgl --disable-quartz --disable-ps --disable-pdf \
    --disable-svg --disable-script --disable-interpreter --disable-trace --disable-pthread \
    --disable-gobject --disable-full-testing --disable-valgrind --disable-symbol-lookup \
    --disable-tee --disable-xml --without-x
  emmake make -j"$jobs" -C src
  emmake make -C src install
}

build_sdl2() {
  local b="$libs/build/sdl2"
  mkdir -p "$b"
  emcmake cmake -S "$libs/src/libsdl2" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DCMAKE_C_FLAGS="$lib_cflags"
  cmake --build "$b" -j"$jobs"
  cmake --install "$b"
}

build_sdl2_mixer() {
  local b="$libs/build/sdl2_mixer"
  mkdir -p "$b"
  # The game synthesises its sounds: WAV is all the mixer needs.
  local none=()
  local fmt
  for fmt in CMD FLAC GME MOD MIDI OGG MP3 OPUS WAVPACK; do none+=("-DSDL2MIXER_$fmt=OFF"); done
  emcmake cmake -S "$libs/src/libsdl2-mixer" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VENDORED=OFF "${none[@]}" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DCMAKE_C_FLAGS="$lib_cflags"
  cmake --build "$b" -j"$jobs"
  cmake --install "$b"
  # A static build writes no pkg-config file.
  sed -e "s|@prefix@|$prefix|g" "$recipe_dir/SDL2_mixer.pc.in" >"$prefix/lib/pkgconfig/SDL2_mixer.pc"
}

# Static pkg-config files fold their private libraries into the public ones,
# so a plain `pkg-config --libs cairo` links everything Cairo needs.
fold_private_libs() {
  local pc
  for pc in "$prefix"/lib/pkgconfig/*.pc; do
    python3 - "$pc" <<'EOF'
import re, sys
path = sys.argv[1]
lines = open(path).read().splitlines()
fields = {}
for l in lines:
    m = re.match(r'^(Requires|Requires\.private|Libs|Libs\.private):\s*(.*)$', l)
    if m:
        fields[m.group(1)] = m.group(2).strip()
out = []
for l in lines:
    m = re.match(r'^(Requires|Requires\.private|Libs|Libs\.private):', l)
    if not m:
        out.append(l)
        continue
    name = m.group(1)
    if name == 'Requires':
        out.append('Requires: ' + ' '.join(x for x in (fields.get('Requires', ''), fields.get('Requires.private', '')) if x).replace('  ', ' '))
    elif name == 'Libs':
        out.append('Libs: ' + ' '.join(x for x in (fields.get('Libs', ''), fields.get('Libs.private', '')) if x))
if 'Requires' not in fields and fields.get('Requires.private'):
    out.append('Requires: ' + fields['Requires.private'])
if 'Libs' not in fields and fields.get('Libs.private'):
    out.append('Libs: ' + fields['Libs.private'])
open(path, 'w').write('\n'.join(out) + '\n')
EOF
  done
  # Requires lines joined from two fields may repeat a comma; pkg-config accepts both forms.
  sed -i -e 's/,[[:space:]]*,/,/g' "$prefix"/lib/pkgconfig/*.pc
}

# The JSON library is header-only: its headers go into the prefix, so the
# system's include folder stays out of the WebAssembly build.
copy_json_headers() {
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
}

build_libraries() {
  local started=$SECONDS
  say "building the libraries into $libs (jobs: $jobs)"
  mkdir -p "$libs/src" "$libs/build" "$prefix/lib/pkgconfig" "$cache/sources"
  # Each library in the order they need each other, with its source package;
  # a build that was cut short goes on from the first one not finished.
  local steps=(zlib:zlib libpng:libpng1.6 freetype:freetype pixman:pixman cairo:cairo
    sdl2:libsdl2 sdl2_mixer:libsdl2-mixer)
  local entry step pkg
  for entry in "${steps[@]}"; do
    step="${entry%%:*}"
    pkg="${entry#*:}"
    [[ -f "$libs/$step.done" ]] && continue
    rm -rf "${libs:?}/src/$pkg" "${libs:?}/build/$step"
    fetch_source "$pkg"
    local step_started=$SECONDS
    # In a subshell of its own, outside any condition, so that the first
    # failing command of a step stops it.
    set +e
    (
      set -e
      build_"$step"
    ) >"$libs/$step.log" 2>&1
    local rc=$?
    set -e
    [[ $rc -eq 0 ]] || die "building $step (see $libs/$step.log)"
    touch "$libs/$step.done"
    say "library: $step ($((SECONDS - step_started)) s)"
  done
  fold_private_libs
  copy_json_headers
  echo "$((SECONDS - started))" >"$libs/seconds"
  touch "$libs/complete"
  say "libraries built in $((SECONDS - started)) s"
}

