"""Tests of the scripts' wait for the package manager's locks, on lock files of their own."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMMON = Path(__file__).resolve().parents[2] / "scripts" / "lib" / "common.sh"

# Takes the lock as dpkg and apt do (fcntl, not flock), says so, and lets go after the given seconds.
HOLDER = """
import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(float(sys.argv[2]))
"""


class PackageLockWait(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.lock = Path(self.folder.name) / "lock-frontend"
        self.lock.touch()

    def hold(self, path, seconds):
        holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(path), str(seconds)], stdout=subprocess.PIPE)
        self.addCleanup(holder.stdout.close)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), b"held\n")
        return holder.pid

    def wait(self, limit):
        command = f'source "{COMMON}"; wait_for_locks {limit} /nonexistent/lock "{self.lock}"'
        return subprocess.run(["bash", "-c", command], capture_output=True, text=True, timeout=60)

    def test_goes_on_at_once_while_nobody_holds_the_lock(self):
        other = Path(self.folder.name) / "other"
        other.touch()
        self.hold(other, 30)
        waited = self.wait(30)
        self.assertEqual((waited.returncode, waited.stderr), (0, ""))

    def test_says_whom_it_waits_for_and_goes_on_when_the_lock_is_free(self):
        pid = self.hold(self.lock, 1)
        waited = self.wait(60)
        self.assertEqual(waited.returncode, 0, waited.stderr)
        self.assertRegex(waited.stderr, rf"^== Waiting up to 60 s for \S+ \(process {pid}\) to let go of {self.lock}\n$")

    def test_gives_up_after_the_time_it_named(self):
        pid = self.hold(self.lock, 60)
        waited = self.wait(1)
        self.assertEqual(waited.returncode, 1)
        self.assertRegex(waited.stderr, rf"\nerror: \S+ \(process {pid}\) still holds {self.lock} after 1 s: ")



# Stands in for apt-get and dpkg-query. apt-get's calls follow the plan, one line each: the exit code, the seconds
# for which another package manager takes the lock as the call ends (as one starting in between would), and what the
# call says.
APT_GET = """#!/bin/bash
n=1
[[ -f $WORK/calls ]] && n=$(($(wc -l <"$WORK/calls") + 1))
echo "$3" >>"$WORK/calls" # after -o DPkg::Lock::Timeout=SECONDS
read -r code hold message < <(sed -n "${n}p" "$WORK/plan")
if ((hold > 0)); then
    python3 -c "$HOLDER" "$LOCK" "$hold" >"$WORK/held$n" 2>/dev/null &
    echo $! >>"$WORK/holders"
    until [[ -s $WORK/held$n ]]; do sleep 0.05; done
fi
[[ -z $message ]] || echo "$message" >&2
exit "$code"
"""
NOTHING_INSTALLED = "#!/bin/sh\n"


class AptCalls(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.work = Path(self.folder.name)
        self.lock = self.work / "lock"
        self.lock.touch()
        for name, text in (("apt-get", APT_GET), ("dpkg-query", NOTHING_INSTALLED)):
            (self.work / name).write_text(text)
            (self.work / name).chmod(0o755)
        self.addCleanup(self.end_holders)

    def end_holders(self):
        holders = self.work / "holders"
        for pid in holders.read_text().split() if holders.exists() else []:
            try:
                os.kill(int(pid), 9)
            except ProcessLookupError:
                pass

    def run_with(self, plan, command, wait):
        (self.work / "plan").write_text("".join(line.replace("LOCK", str(self.lock)) + "\n" for line in plan))
        environment = dict(os.environ, WORK=str(self.work), LOCK=str(self.lock), HOLDER=HOLDER,
                           PATH=f"{self.work}:{os.environ['PATH']}")
        script = (f'source "{COMMON}"; as_root() {{ "$@"; }}; PACKAGE_LISTS_LOCK="{self.lock}"; '
                  f'PACKAGE_LOCKS=("{self.lock}"); PACKAGE_LOCK_WAIT={wait}; {command}')
        done = subprocess.run(["bash", "-c", script], capture_output=True, text=True, timeout=60, env=environment)
        calls = self.work / "calls"
        return done, calls.read_text().split() if calls.exists() else []

    def test_a_lists_lock_taken_in_between_is_waited_for_and_the_update_made_again(self):
        busy = "100 3 E: Could not get lock LOCK. It is held by process 1 (apt-get)"
        done, calls = self.run_with([busy, "0 0"], "run_apt update -qq", 30)
        self.assertEqual((done.returncode, calls), (0, ["update", "update"]), done.stderr)
        self.assertIn(f"to let go of {self.lock}\n", done.stderr)

    def test_another_failure_is_not_tried_again(self):
        done, calls = self.run_with(["100 0 E: The repository is not signed."], "run_apt update -qq", 30)
        self.assertEqual((done.returncode, calls), (100, ["update"]))
        self.assertIn("E: The repository is not signed.", done.stderr)

    def test_the_refresh_and_the_install_share_one_wait(self):
        holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(self.lock), "4"], stdout=subprocess.PIPE)
        self.addCleanup(holder.stdout.close)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), b"held\n")
        done, calls = self.run_with(["0 4", "0 0"], "need_packages some-package", 6)
        self.assertEqual((done.returncode, calls), (1, ["update"]), done.stderr)
        self.assertRegex(done.stderr, rf"\nerror: \S+ \(process \d+\) still holds {self.lock} after [0-2] s: ")

if __name__ == "__main__":
    unittest.main()
