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


if __name__ == "__main__":
    unittest.main()
