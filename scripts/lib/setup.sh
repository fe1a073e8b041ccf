# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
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

# suite_build <build-dir> <build-type> [extra cmake args...]
suite_build() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}
