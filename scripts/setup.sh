# What ./run and ./test share. Sourced, with the project's folder in $root.

fail() {
    echo "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "This needs root, and there is no sudo. Run it as root, then try again: $*"
    fi
}

# install_packages LIST: installs those packages of a list file that are missing.
install_packages() {
    local packages missing=()
    mapfile -t packages < <(grep -v '^#' "$1")
    if ! command -v apt-get >/dev/null; then
        echo "Set-up is automatic on Debian 12 only. Should the build fail, install the equivalents of $1." >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return

    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        fail "The packages could not be installed. They are named as in Debian 12; see $1."
}

# build FOLDER TARGETS [CMAKE OPTION...]: everything is printed to stderr, since stdout belongs to the game.
build() {
    local folder=$root/$1 targets=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
    cmake --build "$folder" --parallel "$(build_jobs)" --target $targets >&2
}

# One job for each core, as far as there is a gigabyte of memory for each, or as many as VARKO_JOBS says.
build_jobs() {
    if [ -n "${VARKO_JOBS:-}" ]; then
        echo "$VARKO_JOBS"
        return
    fi
    awk -v cores="$(nproc)" '/MemTotal/ { jobs = int($2 / 1000000); print (jobs < 1 ? 1 : jobs < cores ? jobs : cores) }' /proc/meminfo
}

# make_arm64_sysroot FOLDER: unpacks the Arm versions of the libraries there, unless it holds them already.
make_arm64_sysroot() {
    local libraries
    libraries=libstdc++-12-dev,$(grep -E '^lib|-dev$' "$root/scripts/packages.txt" | paste -sd,)
    [ "$(cat "$1.packages" 2>/dev/null)" = "$libraries" ] && return

    as_root rm -rf "$1"
    mkdir -p "$1"
    as_root mmdebstrap --quiet --variant=extract --architectures=arm64 --include="$libraries" bookworm "$1" </dev/null >&2
    # A link to an absolute path would lead to this machine's own libraries.
    as_root find "$1" -type l -lname '/*' -exec sh -c 'for link; do ln -sfnr "$0$(readlink "$link")" "$link"; done' "$1" {} +
    as_root chown -R "$(id -u)" "$1"
    echo "$libraries" >"$1.packages"
}
