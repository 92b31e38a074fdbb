# Shared by ./play, ./test, ./bench and CI: moves to the top of the tree and offers the set-up steps.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# clang_build FOLDER builds everything as plain_build does, but with clang, and then runs the tests that ./test runs,
# on the assets that the release build baked. The folder keeps the compiler that configured it first, so it is given
# to clang alone.
clang_build() {
    local folder=$1
    CC=clang CXX=clang++ plain_build "$folder"
    ctest --test-dir "$folder" --label-exclude '^sockets$' --output-on-failure --no-tests=error --parallel 8 \
        --timeout 600
}

# moved_install FOLDER installs what FOLDER built, as a packager does, to a prefix that it then moves, and starts the
# game there for a few seconds from another folder, without a display or a sound card and, where the system lets it,
# with this tree and the build's assets out of its sight; nor may the program hold their paths. It passes when the
# game started whole: all that its list names there, nothing worse than a warning in its log, and a status of 0 when
# it was asked to end.
moved_install() {
    local folder=$1 scratch assets status=0 hidden=("$PWD")
    scratch=$(mktemp -d)
    assets=$(sed -n 's/^TRACTLORDS_ASSET_DIR:PATH=//p' "$folder/CMakeCache.txt")
    [[ $assets == "$PWD"/* ]] || hidden+=("$assets")
    cmake --install "$folder" --prefix "$scratch/installed" >/dev/null
    if [[ ! -x $scratch/installed/bin/tractlords ]]; then
        echo "The install of $folder put no game in $scratch/installed/bin" >&2
        return 1
    fi
    mv "$scratch/installed" "$scratch/moved"
    # Where the folders cannot be hidden, a path of theirs kept in the program is what would lead it back to them.
    local place
    for place in "$PWD/" "${hidden[@]:1}"; do
        if grep -qF "$place" "$scratch/moved/bin/tractlords"; then
            echo "The installed game holds the path $place, which it would read from once moved" >&2
            return 1
        fi
    done
    local game=(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
        "XDG_DATA_HOME=$scratch/data" timeout --preserve-status --kill-after=10 5 "$scratch/moved/bin/tractlords")
    # Root needs no namespace of users to have one of mounts.
    local own_mounts=(unshare --mount)
    ((EUID == 0)) || own_mounts=(unshare --user --map-root-user --mount)
    if "${own_mounts[@]}" true 2>/dev/null; then
        # An empty folder is laid over each in a mount namespace of the game's own, which leaves them as they are.
        "${own_mounts[@]}" --wd "$scratch" bash -c \
            'for folder in "${@:2:$1}"; do mount -t tmpfs none "$folder"; done; exec "${@:$1+2}"' \
            hide "${#hidden[@]}" "${hidden[@]}" "${game[@]}" >"$scratch/game.log" 2>&1 || status=$?
    else
        echo "This system lets the installed game see the tree; it starts from another folder all the same." >&2
        (cd "$scratch" && "${game[@]}") >"$scratch/game.log" 2>&1 || status=$?
    fi
    if ((status)) || grep -qE ' null$| error: ' "$scratch/game.log"; then
        cat "$scratch/game.log" >&2
        echo "The installed game, moved, did not start whole (status $status). It lies in $scratch/moved" >&2
        return 1
    fi
    echo "The installed game, moved, started with its assets: $(find "$scratch/moved" -type f | wc -l) files" >&2
    rm -rf "$scratch"
}

# build PRESET [TARGET...] reports on the error stream, which leaves the output to whatever runs next. A folder whose
# cache does not make warnings errors, as the presets do, is configured anew: a build alone keeps what its cache holds.
build() {
    local preset=$1
    shift
    grep -qsx 'TRACTLORDS_WARNINGS_AS_ERRORS:BOOL=ON' "build/$preset/CMakeCache.txt" &&
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}

# plain_build FOLDER [OPTION...] builds everything as a packager does: configured by hand at CMake's own release flags
# and any options given, with the generator that CMake picks, on the assets that the release build baked. Warnings are
# errors, as under the presets.
plain_build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DTRACTLORDS_BAKE=OFF -DTRACTLORDS_ASSET_DIR="$PWD/build/assets" \
        -DTRACTLORDS_WARNINGS_AS_ERRORS=ON "$@" >&2
    cmake --build "$folder" --parallel "$(nproc)" >&2
}

# Packages that only the tests and the benchmarks need, which a build without them must not so much as look for.
test_only_packages=(GTest benchmark)

# packaged_build FOLDER builds as plain_build does, but without the tests, the benchmarks and the tools that they need,
# as a packager who runs none of them does; where it looked for a package that only they need, it fails.
packaged_build() {
    local package options=(-DBUILD_TESTING=OFF)
    for package in "${test_only_packages[@]}"; do options+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON"); done
    plain_build "$1" "${options[@]}"
}

# unbaked_install FOLDER builds the game alone in a folder of its own that bakes but has not yet, and installs it: the
# install must fail, say what is missing, and put nothing in place.
unbaked_install() {
    local folder=$1 scratch told status=0
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTRACTLORDS_WARNINGS_AS_ERRORS=ON >&2
    cmake --build "$folder" --parallel "$(nproc)" --target tractlords >&2
    scratch=$(mktemp -d)
    told=$(cmake --install "$folder" --prefix "$scratch/installed" 2>&1) || status=$?
    # CMake wraps the lines of its messages.
    if ((status == 0)) || [[ -e $scratch/installed ]] ||
        [[ $(tr -s '[:space:]' ' ' <<<"$told") != *"contents.txt, which the bake writes last, is missing"* ]]; then
        echo "$told" >&2
        echo "The install of $folder before its bake ended (status $status) did not refuse it whole; see $scratch" >&2
        return 1
    fi
    echo "The install of $folder before its bake ended put nothing in place, and said what was missing" >&2
    rm -rf "$scratch"
}

# rebaked_install FOLDER builds the game alone in a folder of its own that bakes, lays the release build's whole bake
# in its assets as though it had baked them, and then bakes them anew from art of another outline colour, which redraws
# nearly every picture, but stops the baker once it has rewritten a few, as a build stopped by Ctrl+C stops it: that
# leaves the last list beside pictures of other sizes. The install must fail, say which are not at their listed sizes,
# and put nothing in place.
rebaked_install() {
    local folder=$1 assets scratch told status=0 baker
    assets=$(realpath -m "$folder/bake")
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTRACTLORDS_WARNINGS_AS_ERRORS=ON \
        -DTRACTLORDS_ASSET_DIR="$assets" >&2
    cmake --build "$folder" --parallel "$(nproc)" --target tractlords >&2
    scratch=$(mktemp -d)
    rm -rf "$assets"
    # With their times, so that only what the baker rewrites is newer than the list.
    cp -a build/assets "$assets"
    cp -r assets/art "$scratch/art"
    sed -i 's/\<ink=#[0-9a-f]\{6\}/ink=#000000/' "$scratch/art/palette.recipes"
    build/release/baker "$scratch/art" "$assets" >/dev/null &
    baker=$!
    while kill -0 "$baker" 2>/dev/null &&
        (($(find "$assets/img" -name '*.png' -newer "$assets/contents.txt" | head -n 10 | wc -l) < 10)); do
        sleep 0.01
    done
    kill -TERM "$baker" 2>/dev/null || true
    wait "$baker" || true
    told=$(cmake --install "$folder" --prefix "$scratch/installed" 2>&1) || status=$?
    if ((status == 0)) || [[ -e $scratch/installed ]] ||
        [[ $(tr -s '[:space:]' ' ' <<<"$told") != *"names are missing or not at the sizes that it gives: img/"* ]]; then
        echo "$told" >&2
        echo "The install of $folder after its bake was begun again and cut short (status $status) did not refuse" \
            "it whole; see $scratch" >&2
        return 1
    fi
    echo "The install of $folder after its bake was begun again and cut short put nothing in place, and said which" \
        "files were not at their listed sizes" >&2
    rm -rf "$scratch" "$assets"
}

# fuzz_beside_each_other SECONDS NAME... runs the fuzzers at once, each on a core of its own, and fails if any of them
# found a fault, once all have ended.
fuzz_beside_each_other() {
    local seconds=$1 name pids=() status=0
    shift
    for name in "$@"; do
        fuzz "$name" "$seconds" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    return "$status"
}

# fuzz NAME SECONDS runs one fuzzer of the fuzz build from a copy of its seeds, which it leaves as they were. Its
# output goes to build/fuzz/NAME.log, and only a line of its runs and coverage is shown. A crash fails it, shows the end
# of the log and leaves the input that caused it in build/fuzz.
fuzz() {
    local name=$1 seconds=$2 corpus log=build/fuzz/$1.log status=0 options=() sanitizer=${ASAN_OPTIONS:-}
    case $name in
        fuzz_messages) options=(-dict=tools/fuzz_messages/messages.dict) ;;
        fuzz_saves) options=(-max_len=200000 -len_control=0) ;;
        # Its games outlive each input, which leak detection would take for leaks; with the sanitizer's usual
        # quarantine of freed memory it grows past a gigabyte in minutes; and the entropic schedule costs its slow
        # runs more than it gains them. A script takes milliseconds, so one that takes seconds has stalled.
        fuzz_lobby)
            options=(-max_len=1024 -detect_leaks=0 -entropic=0 -timeout=10)
            sanitizer=quarantine_size_mb=16
            ;;
    esac
    corpus=$(mktemp -d)
    cp tools/"$name"/corpus/* "$corpus"
    ASAN_OPTIONS=$sanitizer build/fuzz/"$name" -max_total_time="$seconds" -artifact_prefix=build/fuzz/ "${options[@]}" \
        "$corpus" >"$log" 2>&1 || status=$?
    rm -rf "$corpus"
    if ((status)); then
        tail -n 60 "$log" >&2
        echo "$name stopped with status $status; its whole output is in $log" >&2
    else
        # libFuzzer reports its progress for the last time as "#RUNS DONE cov: ... ft: ... corp: ...".
        awk -v name="$name" '$2 == "DONE" {
            runs = substr($1, 2)
            sub(/^.*DONE +/, "")
            sub(/ lim:.*/, "")
            print name " ran " runs " inputs without a fault; " $0
        }' "$log" >&2
    fi
    return "$status"
}

