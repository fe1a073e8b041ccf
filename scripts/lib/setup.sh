# shellcheck shell=bash
# Shared by scripts/run, scripts/test and .ci/: install what is missing, then configure and build.
# Sourced, not run.

SUITE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-image-formats-plugins qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation clang-format shared-mime-info desktop-file-utils
    poppler-utils
)

suite_install_packages() {
    local missing=()
    local pkg
    for pkg in "${SUITE_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages (${missing[*]}) and no sudo to install them." >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# Parallel jobs for building and testing; SUITE_JOBS overrides (on a shared machine, say).
suite_jobs() {
    echo "${SUITE_JOBS:-$(nproc)}"
}

# suite_build <build-dir> <build-type> [cmake args...] [-- targets...]
# Configures, then builds the targets given (everything when none). Uses ccache when installed.
suite_build() {
    local dir=$1 type=$2
    shift 2
    local args=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    if command -v ccache >/dev/null 2>&1; then
        args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${args[@]}"
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" --parallel "$(suite_jobs)" --target "${targets[@]}"
    else
        cmake --build "$dir" --parallel "$(suite_jobs)"
    fi
}
