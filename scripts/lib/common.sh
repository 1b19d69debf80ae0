# Shared by the scripts: where things are, and how a build is brought up from a bare Debian machine.
# shellcheck shell=bash
set -euo pipefail
shopt -s extglob

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PROGRAM=ZRVZizazuvirudoz
JOBS=${ZRV_JOBS:-$(nproc)}
CACHE=${ZRV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zrv-launcher}

say() { printf '== %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# shellcheck source=scripts/lib/dependencies.sh
source "$ROOT/scripts/lib/dependencies.sh"
# shellcheck source=scripts/lib/desktop.sh
source "$ROOT/scripts/lib/desktop.sh"

# The system that a CMake preset builds for.
system_of() { if [[ $1 == windows ]]; then echo windows; else echo linux; fi; }

# build_preset PRESET [TARGET...]: installs what is missing, configures once and builds.
build_preset() {
    local preset=$1 system
    shift
    system=$(system_of "$preset")
    need_toolchain "$system"
    need_graphics_libraries "$system"
    if [[ ! -f $ROOT/build/$preset/build.ninja ]]; then
        cmake -S "$ROOT" --preset "$preset" --log-level=WARNING \
            -DCMAKE_PREFIX_PATH="$(library_prefix "$system")" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >&2
    fi
    CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1 cmake --build "$ROOT/build/$preset" -j "$JOBS" ${1:+--target "$@"} -- -k 0 >&2
}

# The tests of what runs on threads of its own, for the thread sanitizer: the background tasks and the files, the locks
# and the scans of the cards, the card work, the kept files, the saves of the settings and the pages' looks.
declare -A THREAD_TESTS=(
    [platform_test]='BackgroundTask.*:FileChanges.*:DurableWrite.*:Files.*:Child.*'
    [cards_test]='FileLock.*:Cards.*:Backup*'
    [app_test]='CardWork.*:CutOffChange.*:CardCommands.*:*KeptFiles.*:SettingsStorage.*:FileLookedAt.*:SlowDisk.*:DiscLoads*:ShownSave.*:Closing.*'
)

# Runs them side by side; a race that the sanitizer sees fails its program. What it may ignore, races in the system's
# own libraries only, is in tests/thread_sanitizer.supp.
run_thread_tests() {
    local program failed=0
    export TSAN_OPTIONS="suppressions=$ROOT/tests/thread_sanitizer.supp halt_on_error=1 second_deadlock_stack=1"
    for program in "${!THREAD_TESTS[@]}"; do
        (cd "$ROOT/build/threads/tests" && "./$program" --gtest_brief=1 --gtest_filter="${THREAD_TESTS[$program]}" \
            >"$program.log" 2>&1 && say "$program passed" || { tail -n 200 "$program.log" >&2; exit 1; }) &
    done
    for program in "${!THREAD_TESTS[@]}"; do wait -n || failed=1; done
    ((!failed)) || die "the thread sanitizer's tests failed"
}
