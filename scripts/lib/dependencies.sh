# Debian packages, and raylib and GLFW built from Debian's source packages into a cached prefix.
# shellcheck shell=bash

RAYLIB_SOURCE=(raylib forky 6.0)
GLFW_SOURCE=(glfw3 trixie 3.4)

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# The package manager's locks. Shortly after a machine boots, its daily update may hold them for minutes.
PACKAGE_LISTS_LOCK=/var/lib/apt/lists/lock
PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock "$PACKAGE_LISTS_LOCK" /var/cache/apt/archives/lock)
PACKAGE_LOCK_WAIT=600 # seconds, for the refresh of the lists and the install of one set of packages together

# lock_holder LOCK...: "PID LOCK" for the first of these files on which a process holds a lock, nothing while none
# does. It reads the kernel's list of locks, so looking takes no lock that could make another package manager fail.
lock_holder() {
    local lock device inode
    for lock in "$@"; do
        read -r device inode < <(stat -L -c '%d %i' "$lock" 2>/dev/null) || continue
        # The list names a file by its device's major and minor numbers in hexadecimal, then its inode.
        printf -v device '%02x:%02x' $(((device >> 8) & 0xfff)) $(((device & 0xff) | ((device >> 12) & 0xfff00)))
        awk -v id="$device:$inode" -v lock="$lock" '$2 != "->" && $6 == id { print $5, lock; exit }' /proc/locks
    done | head -n 1
}

# wait_for_locks SECONDS LOCK...: waits while another process holds one of the locks, and says for whom.
wait_for_locks() {
    local limit=$1 holder said="" pid lock program deadline
    shift
    deadline=$((SECONDS + limit))
    while holder=$(lock_holder "$@") && [[ -n $holder ]]; do
        read -r pid lock <<<"$holder"
        if [[ $holder != "$said" ]]; then
            program=$(cat "/proc/$pid/comm" 2>/dev/null) || program="a program"
            say "Waiting up to $limit s for $program (process $pid) to let go of $lock"
            said=$holder
        fi
        ((SECONDS < deadline)) || die "$program (process $pid) still holds $lock after $limit s: try again when it is done"
        sleep 1
    done
}

# apt-get as root, once no other package manager is at work, by PACKAGE_DEADLINE (in SECONDS) when the caller set
# one. A lock of dpkg's that another takes in between, apt waits for by itself; the lists lock it does not, and
# `apt-get update` fails at once on it: then that is waited for here, and the call made again.
run_apt() {
    local deadline=${PACKAGE_DEADLINE:-$((SECONDS + PACKAGE_LOCK_WAIT))} left status errors
    errors=$(mktemp)
    while true; do
        left=$((deadline > SECONDS ? deadline - SECONDS : 0))
        wait_for_locks "$left" "${PACKAGE_LOCKS[@]}"
        status=0
        { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>&1 1>&3 3>&- |
            tee "$errors" >&2; } 3>&1 || status=$?
        if ((status == 0 || SECONDS >= deadline)) || ! grep -qF "lock $PACKAGE_LISTS_LOCK" "$errors"; then break; fi
    done
    rm -f "$errors"
    return "$status"
}

need_packages() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    local PACKAGE_DEADLINE=$((SECONDS + PACKAGE_LOCK_WAIT))
    run_apt update -qq >&2 || say "Not every package list could be refreshed"
    run_apt install -y -qq --no-install-recommends "${missing[@]}" >&2
}

need_toolchain() {
    need_packages g++ cmake ninja-build ccache git python3 xz-utils debian-archive-keyring googletest zlib1g-dev \
        libbenchmark-dev xorg-dev libgl-dev libgl1-mesa-dri libglx-mesa0 fonts-open-sans fonts-dejavu-core
    [[ $1 == linux ]] || need_packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64
}

library_prefix() { echo "$CACHE/raylib-${RAYLIB_SOURCE[2]}-glfw-${GLFW_SOURCE[2]}/$1"; }

# The Debian archive that this machine's apt already uses.
debian_archive() {
    # shellcheck disable=SC2016
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian' | head -n 1
}

# fetch_source PACKAGE SUITE VERSION FOLDER: unpacks a newer suite's source package, with apt lists of its own so
# that the machine's stay as they are.
fetch_source() {
    local package=$1 suite=$2 wanted=$3 folder=$4 archive version
    [[ ! -d $folder ]] || return 0
    say "Fetching the source of $package $wanted"
    [[ -n $(debian_archive) ]] || run_apt update -qq >&2 || true
    archive=$(debian_archive)
    [[ -n $archive ]] || die "apt knows no Debian archive"

    local work=$folder.download
    rm -rf "$work"
    mkdir -p "$work"/{lists/partial,cache/archives/partial,parts,source}
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" >"$work/sources.list"
    local options=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=$work/parts"
        -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${options[@]}" update -qq >&2
    version=$(apt-cache "${options[@]}" showsrc --only-source "$package" |
        awk -v wanted="$wanted" '$1 == "Version:" && index($2, wanted) == 1 { found = $2 } END { print found }')
    [[ -n $version ]] || die "Debian's $suite suite has no $package $wanted"
    (cd "$work" && apt-get "${options[@]}" source -qq --download-only --only-source "$package=$version" >&2)
    tar -xf "$work/$package"_*.orig.tar.!(*.asc) -C "$work/source" --strip-components=1
    mv "$work/source" "$folder"
    rm -rf "$work"
}

# install_library SYSTEM SOURCE-FOLDER [CMAKE-OPTION...]
install_library() {
    local system=$1 source=$2 prefix work
    shift 2
    prefix=$(library_prefix "$system")
    work=$prefix.build
    [[ $system == linux ]] || set -- "$@" --toolchain "$ROOT/cmake/mingw-w64.cmake"
    rm -rf "$work"
    mkdir -p "$work"
    {
        cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" &&
            cmake --build "$work" -j "$JOBS" --target install
    } >"$work/log" 2>&1 || { cat "$work/log" >&2; die "$source did not build for $system"; }
    rm -rf "$work"
}

need_graphics_libraries() {
    local system=$1 prefix
    prefix=$(library_prefix "$system")
    [[ ! -f $prefix/complete ]] || return 0
    local glfw=$CACHE/source/glfw-${GLFW_SOURCE[2]} raylib=$CACHE/source/raylib-${RAYLIB_SOURCE[2]}
    fetch_source "${GLFW_SOURCE[@]}" "$glfw"
    fetch_source "${RAYLIB_SOURCE[@]}" "$raylib"
    say "Building GLFW and raylib for $system"
    install_library "$system" "$glfw" -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF \
        -DGLFW_BUILD_DOCS=OFF
    install_library "$system" "$raylib" -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF -DCUSTOMIZE_BUILD=OFF \
        -DCMAKE_C_FLAGS="-DSUPPORT_FILEFORMAT_JPG=1 -DSUPPORT_SCREEN_CAPTURE=0"
    touch "$prefix/complete"
}
