# Shared by the scripts in this folder. Source it; it leaves the working folder alone.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing. With none missing it runs no package manager.
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs the equivalents of these Debian 12 packages:" >&2
        echo "  $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_project_packages() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' "$project_root/scripts/packages.txt")
    install_missing "${packages[@]}"
}

# build PRESET [TARGET...]
build() (
    cd "$project_root"
    preset=$1
    shift
    # Configure again when the presets changed, so that a new cache variable reaches an old build folder.
    [ "build/$preset/build.ninja" -nt CMakePresets.json ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
