"""What the picture scripts need from Debian, installed as the shell scripts install theirs."""
import os
import subprocess
import sys
from pathlib import Path

COMMON = Path(__file__).resolve().parents[1] / "lib" / "common.sh"
DEBIANS_PYTHON = "/usr/bin/python3"


def need_packages(*packages):
    """Installs the packages that are missing, then goes on under Debian's Python, which is the one that has them."""
    installed = subprocess.run(["bash", "-c", 'source "$0"; need_packages "$@"', str(COMMON), *packages])
    if installed.returncode:
        sys.exit(installed.returncode)
    if os.path.realpath(sys.executable) != os.path.realpath(DEBIANS_PYTHON):
        os.execv(DEBIANS_PYTHON, [DEBIANS_PYTHON, *sys.argv])
