# Shared by ./play, ./test, ./bench and .ci/run: installs what is missing, and builds.
# Source it with $root set to the top of the tree. GIZMITS_CMAKE_FLAGS adds options for CMake.

# Debian 12 packages.
game_packages=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libbullet-dev librecast-dev libtinygltf-dev libstb-dev libfreetype-dev
    libogg-dev libvorbis-dev libtheora-dev libsqlite3-dev nlohmann-json3-dev
    libcurl4-openssl-dev ca-certificates libglm-dev libfmt-dev libspdlog-dev libcli11-dev
    fonts-league-spartan fonts-dejavu-core xdg-utils
)
test_packages=(libgtest-dev libgmock-dev libssl-dev xvfb xdotool)
bench_packages=(libbenchmark-dev)
ci_packages=(clang-format)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:" >&2
        echo "$*" | fold -s >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: ${missing[*]}" >&2
    "${apt[@]}" update >&2 || echo "Some package lists could not be refreshed; trying with those at hand." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# One job for each processor, but no more than the memory holds at about 1 GiB each.
job_count() {
    local processors gibibytes
    processors=$(nproc)
    gibibytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gibibytes < 1 ? 1 : gibibytes < processors ? gibibytes : processors))}"
}

# build PRESET TARGET
build() (
    cd "$root"
    # Configured every time, because tests and benchmarks join the build once their packages are there.
    # shellcheck disable=SC2086
    cmake --preset "$1" --log-level=WARNING ${GIZMITS_CMAKE_FLAGS:-} >/dev/null
    [[ -e compile_commands.json ]] || ln -sf "build/$1/compile_commands.json" .
    cmake --build --preset "$1" --target "$2" --parallel "$(job_count)" >&2
)
