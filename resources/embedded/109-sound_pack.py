#!/usr/bin/env python3
"""ZRV Custom Sounds: build, check and preview engine sound packs.

WAV files are read directly; MP3/OGG/FLAC/M4A need ffmpeg on PATH.

  sound_pack.py import FILE... --out PACK [--name NAME] [--cylinders 6]
  sound_pack.py sweep RECORDING --out PACK --cylinders 6 [--load on|off]
  sound_pack.py check PACK
  sound_pack.py preview PACK OUT.wav [--seed 1]

For import, a file's name says what it holds:

  on_3000.wav  4500_off.ogg  idle.wav  limiter.wav  pop1.wav  backfire_big.mp3

  revs          a number from 500 to 12000 (without one they are guessed from the pitch)
  on throttle   onload, on, power, accel, throttle, load
  off throttle  offload, off, decel, coast, overrun
  idle          idle
  limiter       limiter, redline, rev, revlimit, limit
  pops          a word that starts with pop, backfire, crackle or bang

For sweep, record the engine as it revs slowly from low revs to the limiter on the
throttle and, separately, as it coasts back down. Sound recorded from any game with
a screen recorder works too.
"""

# The launcher rewrites this file before every job: keep changes of your own in a copy.

import argparse
import json
import math
import operator
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from array import array
from bisect import bisect_left, bisect_right
from collections import namedtuple
from contextlib import contextmanager, suppress

RATE = 44100
PACK_FORMAT = 1
PACK_FILE = "pack.json"

LOOP_SAMPLES = 132300  # 3.0 s
CROSSFADE_SAMPLES = 6615  # 0.15 s
LOOP_RMS = 10 ** (-18.0 / 20)
LOOP_PEAK = 0.98
POP_PEAK = 0.9
SILENCE = 1e-9  # stands in for a zero that would be divided by

ON_WORDS = {"onload", "on", "power", "accel", "throttle", "load"}
OFF_WORDS = {"offload", "off", "decel", "coast", "overrun"}
POP_WORDS = ("pop", "backfire", "crackle", "bang")
LIMITER_WORDS = {"limiter", "redline", "rev", "revlimit", "limit"}
LOWEST_RPM, HIGHEST_RPM = 500, 12000


class Stop(Exception):
    """Ends the command; its text is written for the user."""


@contextmanager
def replacing(path, mode):
    """Opens a sibling that takes the place of `path` once it is whole, so a stopped job cuts no file short."""
    sibling = path + ".tmp"
    try:
        with open(sibling, mode) as file:
            yield file
            file.flush()
            os.fsync(file.fileno())
        os.replace(sibling, path)
    except BaseException as error:
        with suppress(OSError):
            os.remove(sibling)
        if isinstance(error, OSError) and not error.filename:
            error.filename = os.path.basename(path)  # a full disk says nothing of the file it could not write
        raise


class PackBuild:
    """What a command adds to a pack, made in a folder beside it: a command that fails or is stopped leaves the pack
    as it was, since nothing reaches the pack before `commit`. A new pack arrives whole, in one rename; an existing
    one gets its new files first and its pack.json last."""

    def __init__(self, out):
        self.out = os.path.abspath(out)
        parent, name = os.path.split(self.out)
        self.folder = os.path.join(parent, f".{name}.building")
        shutil.rmtree(self.folder, ignore_errors=True)  # left by a command that was stopped
        os.makedirs(self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

    def commit(self, pack):
        """Returns the path of the pack.json written."""
        write_pack(self.folder, pack)
        manifest = os.path.join(self.out, PACK_FILE)
        if not os.path.exists(self.out):
            with suppress(OSError):
                os.rename(self.folder, self.out)
                return manifest
        os.makedirs(self.out, exist_ok=True)
        self.move_in(sorted(os.listdir(self.folder), key=lambda name: (name == PACK_FILE, name)))
        return manifest

    def move_in(self, names):
        """A file of the pack that cannot be replaced (one that the game holds open, say) puts back every file that
        was replaced before it. Each new file replaces its old one in a single rename, so that a command stopped
        here leaves every file of the pack in place, old or new; what puts an old one back is a second name for it
        (or a copy) where this build was made, and goes with it."""
        replaced_folder = self.path(".replaced")
        os.mkdir(replaced_folder)
        moved = []
        try:
            for name in names:
                target = os.path.join(self.out, name)
                replaced = os.path.lexists(target)
                if replaced:
                    keep_copy(target, os.path.join(replaced_folder, name))
                moved.append((name, replaced))
                os.replace(self.path(name), target)
        except OSError:
            for name, replaced in reversed(moved):
                target = os.path.join(self.out, name)
                with suppress(OSError):
                    if replaced:
                        os.replace(os.path.join(replaced_folder, name), target)
                    else:
                        os.remove(target)
            raise

    def discard(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def keep_copy(path, copy):
    """Gives the file a second name, or where links cannot be made, a copy: the file itself stays where it is."""
    try:
        os.link(path, copy)
    except OSError:
        shutil.copy2(path, copy)


@contextmanager
def building(out):
    build = PackBuild(out)
    try:
        yield build
    finally:
        build.discard()


# ---- Sound files ----------------------------------------------------------------------------------------------------

WAV_PCM, WAV_FLOAT, WAV_EXTENSIBLE = 1, 3, 0xFFFE
LOWEST_RATE, HIGHEST_RATE = 4000, 768000

# (format tag, bits) -> (array type code, value of silence, full scale). 24-bit samples are widened to 32 first.
SAMPLE_TYPES = {
    (WAV_PCM, 8): ("B", 128, 128),
    (WAV_PCM, 16): ("h", 0, 32768),
    (WAV_PCM, 24): ("i", 0, 2147483648),
    (WAV_PCM, 32): ("i", 0, 2147483648),
    (WAV_FLOAT, 32): ("f", 0, 1),
    (WAV_FLOAT, 64): ("d", 0, 1),
}


class UnreadableWav(Stop):
    """A file that this script cannot decode, though ffmpeg may."""


def wav_chunks(content):
    """The bodies of a RIFF file's chunks by id. A chunk that the end of the file cuts short keeps what is there."""
    chunks = {}
    position = 12
    while position + 8 <= len(content):
        chunk_id, size = struct.unpack_from("<4sI", content, position)
        if chunk_id in (b"fmt ", b"data"):
            chunks[chunk_id] = content[position + 8 : position + 8 + size]
        position += 8 + size + size % 2
    return chunks


def widen_24_to_32(data):
    wide = bytearray(len(data) // 3 * 4)
    for byte in range(3):
        wide[byte + 1 :: 4] = data[byte::3]
    return wide


def decode_frames(data, tag, bits, channels):
    """The whole frames of a data chunk as mono samples from -1 to 1."""
    type_code, silence, full_scale = SAMPLE_TYPES[tag, bits]
    data = data[: len(data) - len(data) % (channels * bits // 8)]
    values = array(type_code, widen_24_to_32(data) if bits == 24 else data)
    if sys.byteorder == "big":
        values.byteswap()
    frames = values if channels == 1 else map(sum, zip(*[iter(values)] * channels))
    offset, scale = silence * channels, full_scale * channels
    return array("d", ((frame - offset) / scale for frame in frames))


def read_wav(path, name=None):
    """Returns (mono samples, sample rate). Its messages begin with `name`, by default the file's."""
    name = name or os.path.basename(path)
    with open(path, "rb") as file:
        content = file.read()
    if content[:4] != b"RIFF" or content[8:12] != b"WAVE":
        raise UnreadableWav(f"{name}: not a WAV file")
    chunks = wav_chunks(content)
    header = chunks.get(b"fmt ", b"")
    if len(header) < 16 or b"data" not in chunks:
        raise UnreadableWav(f"{name}: WAV has no fmt or data chunk")

    tag, channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", header)
    if tag == WAV_EXTENSIBLE and len(header) >= 26:
        (tag,) = struct.unpack_from("<H", header, 24)
    # Not left to ffmpeg: it too would stretch a file that claims a tiny rate to gigabytes.
    if not LOWEST_RATE <= rate <= HIGHEST_RATE:
        raise Stop(f"{name}: a sample rate of {rate} Hz is not plausible ({LOWEST_RATE} to {HIGHEST_RATE} work)")
    if (tag, bits) not in SAMPLE_TYPES or channels == 0:
        raise UnreadableWav(f"{name}: unsupported WAV format (tag {tag}, {bits}-bit)")

    samples = decode_frames(chunks[b"data"], tag, bits, channels)
    if tag == WAV_FLOAT and not math.isfinite(sum(samples)):
        raise Stop(f"{name}: some of its samples are not numbers")
    return samples, rate


def write_wav(path, samples):
    pcm = array("h", (max(-32767, min(32767, round(value * 32767))) for value in samples))
    with replacing(path, "wb") as file, wave.open(file, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(pcm.tobytes())


def read_with_ffmpeg(ffmpeg, path):
    """The user knows the file by its own name, never by that of the WAV that ffmpeg made of it."""
    name = os.path.basename(path)
    with tempfile.TemporaryDirectory() as folder:
        converted = os.path.join(folder, "converted.wav")
        command = [ffmpeg, "-loglevel", "error", "-y", "-i", os.path.abspath(path)]
        command += ["-ac", "1", "-ar", str(RATE), "-c:a", "pcm_s16le", converted]
        code = subprocess.call(command, stdin=subprocess.DEVNULL)
        if code != 0:
            raise Stop(f"{name}: ffmpeg could not convert it (exit code {code})")
        if not os.path.isfile(converted):
            raise Stop(f"{name}: ffmpeg wrote no WAV of it")
        return read_wav(converted, f"{name} as ffmpeg converted it")


def read_sound(path):
    """Returns (mono samples, sample rate) of a WAV file, or of any file that ffmpeg can convert."""
    reason = ""
    if path.lower().endswith(".wav"):
        try:
            return read_wav(path)
        except UnreadableWav as error:
            reason = f"{error}\n"
    ffmpeg = shutil.which("ffmpeg")
    if not ffmpeg:
        raise Stop(
            f"{reason}{os.path.basename(path)}: only WAV works without ffmpeg. "
            "Install ffmpeg or convert the file to WAV first."
        )
    return read_with_ffmpeg(ffmpeg, path)


# ---- Shaping a sound ------------------------------------------------------------------------------------------------


def sample_at(samples, position):
    index = int(position)
    here, following = samples[index], samples[min(index + 1, len(samples) - 1)]
    return here + (following - here) * (position - index)


def resample(samples, rate):
    if rate == RATE:
        return samples
    step = rate / RATE
    return array("d", (sample_at(samples, i * step) for i in range(len(samples) * RATE // rate)))


def load_sound(path):
    """Any sound file as mono samples at RATE without a DC offset."""
    samples = resample(*read_sound(path))
    mean = sum(samples) / max(len(samples), 1)
    return array("d", (value - mean for value in samples))


def dot(a, b):
    return sum(map(operator.mul, a, b))


def peak(samples):
    return max(map(abs, samples), default=0.0)


def scaled(samples, gain):
    return [value * gain for value in samples]


def middle(samples, length):
    start = max(len(samples) - length, 0) // 2
    return samples[start : start + length]


def make_loop(samples, name):
    """Fades the sound's tail into its head at equal power, so that the end runs into the start without a click."""
    if len(samples) < 3 * CROSSFADE_SAMPLES:
        raise Stop(f"{name}: recording is too short to loop (needs about half a second)")
    samples = middle(samples, LOOP_SAMPLES + CROSSFADE_SAMPLES)
    loop, tail = list(samples[:-CROSSFADE_SAMPLES]), samples[-CROSSFADE_SAMPLES:]
    for i in range(CROSSFADE_SAMPLES):
        angle = i / CROSSFADE_SAMPLES * math.pi / 2
        loop[i] = loop[i] * math.sin(angle) + tail[i] * math.cos(angle)
    return loop


def level_loop(loop):
    rms = math.sqrt(dot(loop, loop) / len(loop)) or SILENCE
    loop = scaled(loop, LOOP_RMS / rms)
    highest = peak(loop)
    return scaled(loop, LOOP_PEAK / highest) if highest > LOOP_PEAK else loop


# ---- Hearing the revs -----------------------------------------------------------------------------------------------

PITCH_GROUP = 4  # pitch is measured on averages of this many samples
PITCH_RATE = RATE // PITCH_GROUP
WINDOW_SECONDS, HOP_SECONDS = 0.15, 0.1

Engine = namedtuple("Engine", "cylinders rpm_min rpm_max")


def averaged(samples):
    starts = range(0, len(samples) - PITCH_GROUP, PITCH_GROUP)
    return [sum(samples[i : i + PITCH_GROUP]) / PITCH_GROUP for i in starts]


def firing_hz(rpm, cylinders):
    """In a four-stroke engine each cylinder fires once in two turns."""
    return rpm * cylinders / 120


def firing_period(segment, engine):
    """The time between two firings in averaged samples, found by autocorrelation; None without a clear pitch."""
    first = max(2, int(PITCH_RATE / firing_hz(engine.rpm_max, engine.cylinders)))
    end = min(int(PITCH_RATE / firing_hz(engine.rpm_min, engine.cylinders)) + 2, len(segment) // 2)
    if end <= first + 2:
        return None
    energy = dot(segment, segment) or SILENCE
    every_second = segment[::2]
    scores = [dot(every_second, segment[lag::2]) * 2 / energy for lag in range(first, end)]
    best = max(scores)
    if best < 0.2:
        return None

    # An engine repeats every full cycle as well as every firing, so the firing is the shortest strong lag,
    # not the strongest one. A parabola through the peak places it between two lags.
    for lag, (left, centre, right) in enumerate(zip(scores, scores[1:], scores[2:]), first + 1):
        if centre >= 0.7 * best and centre >= left and centre >= right:
            curvature = left - 2 * centre + right
            return lag + (0.5 * (left - right) / curvature if curvature else 0)
    return None


def measure_rpm(segment, engine):
    period = firing_period(segment, engine)
    return PITCH_RATE / period * 120 / engine.cylinders if period else None


def guess_rpm(loop, cylinders):
    rpm = measure_rpm(averaged(middle(loop, 8192)), Engine(cylinders, LOWEST_RPM, HIGHEST_RPM))
    return round(rpm / 50) * 50 if rpm else None


def undo_octave_jump(rpm, previous, engine):
    for factor in (2, 0.5, 3, 1 / 3):
        candidate = rpm * factor
        if abs(candidate - previous) < abs(rpm - previous) / 2 and engine.rpm_min <= candidate <= engine.rpm_max:
            return candidate
    return rpm


def median_smoothed(track):
    smoothed = []
    for i in range(len(track)):
        near = sorted(rpm for rpm in track[max(i - 2, 0) : i + 3] if rpm)
        smoothed.append(near[len(near) // 2] if len(near) >= 3 else None)
    return smoothed


def follow_revs(samples, engine):
    """The rpm of each window of the recording, None where it cannot be heard."""
    sound = averaged(samples)
    window, hop = int(WINDOW_SECONDS * PITCH_RATE), int(HOP_SECONDS * PITCH_RATE)
    track = []
    for start in range(0, len(sound) - window + 1, hop):
        rpm = measure_rpm(sound[start : start + window], engine)
        recent = [earlier for earlier in track[-5:] if earlier]
        track.append(undo_octave_jump(rpm, recent[-1], engine) if rpm and recent else rpm)
    return median_smoothed(track)


class RevCurve:
    """The revs at every sample of a recording: straight lines between the centres of the windows that have an rpm."""

    def __init__(self, track):
        self.rpms = [rpm for rpm in track if rpm]
        self.positions = [int((i * HOP_SECONDS + WINDOW_SECONDS / 2) * RATE) for i, rpm in enumerate(track) if rpm]

    def rpm_at(self, position):
        after = bisect_right(self.positions, position)
        if after == 0:
            return self.rpms[0]
        if after == len(self.positions):
            return self.rpms[-1]
        start, end = self.positions[after - 1], self.positions[after]
        return self.rpms[after - 1] + (self.rpms[after] - self.rpms[after - 1]) * (position - start) / (end - start)

    def position_of(self, target):
        """Where the revs come closest to the target; None when they never come within 6 % of it."""
        position, rpm = min(zip(self.positions, self.rpms), key=lambda point: abs(point[1] - target))
        return position if abs(rpm - target) <= 0.06 * target else None


def hold_pitch(samples, curve, centre, target):
    """The stretch around `centre` where the revs stay near the target, read at the speed that holds them on it."""

    def reach(step):
        position = centre
        while abs(curve.rpm_at(position) - target) <= 0.12 * target and abs(position - centre) < 1.5 * RATE:
            position += step
        return max(0, min(position, len(samples) - 1))

    position, end = reach(-256), reach(256)
    steady = []
    while position < end - 1:
        steady.append(sample_at(samples, position))
        position += target / curve.rpm_at(position)
    return steady


# ---- Packs ----------------------------------------------------------------------------------------------------------


def new_pack(options):
    return {
        "format": PACK_FORMAT,
        "name": options.name or os.path.basename(os.path.abspath(options.out)),
        "car": options.car or "all",
        "cylinders": options.cylinders,
        "layers": [],
        "idle": None,
        "limiter": None,
        "pops": [],
        "settings": {"volume": 1.0, "bass_db": 0.0, "pop_chance": 0.6, "pop_volume": 0.8},
        "source_note": options.note or "",
    }


def read_pack(folder):
    path = os.path.join(folder, PACK_FILE)
    with open(path, encoding="utf-8-sig") as file:
        try:
            pack = json.load(file)
        except ValueError as error:
            raise Stop(f"{path} is not JSON: {error}") from error
    if not isinstance(pack, dict) or not isinstance(pack.get("layers"), list):
        raise Stop(f'{path} has no "layers" list')
    return pack


def write_pack(folder, pack):
    """Returns the path written."""
    pack["layers"].sort(key=lambda layer: (layer["load"], layer.get("rpm") or 0))
    path = os.path.join(folder, PACK_FILE)
    with replacing(path, "w") as file:
        json.dump(pack, file, indent=2)
    return path


def layers_of(pack, load):
    return [layer for layer in pack["layers"] if layer["load"] == load]


def file_name_problem(name):
    """Packs get passed around, so a "file" may name nothing outside its own folder."""
    if isinstance(name, str) and name.strip(". ") and not re.search(r"[/\\:\x00]", name):
        return None
    return f"{json.dumps(name)} is not a plain file name"


def review_loop(folder, loop, problems, notes):
    name = loop["file"]
    if file_name_problem(name):
        problems.append(file_name_problem(name))
    elif not os.path.isfile(os.path.join(folder, name)):
        problems.append(f"missing file {name}")
    if not loop.get("rpm"):
        problems.append(f"{name}: no rpm (put it in the file name, e.g. on_4000.wav)")
    elif loop.get("rpm_guessed"):
        notes.append(f"{name}: rpm {loop['rpm']} was guessed from the pitch, check it")
    if loop.get("load_guessed"):
        notes.append(f"{name}: treated as on-throttle (name didn't say on or off)")


def review_pack(folder, pack):
    """Returns (problems, notes)."""
    problems, notes = [], []
    on, off, pops = layers_of(pack, "on"), layers_of(pack, "off"), pack.get("pops") or []
    if pack.get("format") != PACK_FORMAT:
        problems.append(f"unknown pack format {pack.get('format')}")
    if not on:
        problems.append("needs at least one on-throttle loop")
    for loop in pack["layers"] + [pack[kind] for kind in ("idle", "limiter") if pack.get(kind)]:
        review_loop(folder, loop, problems, notes)
    problems.extend(filter(None, (file_name_problem(pop["file"]) for pop in pops)))
    for layers in (on, off):
        by_rpm = {}
        for layer in layers:
            if layer.get("rpm"):
                by_rpm.setdefault(layer["rpm"], []).append(str(layer["file"]))
        for names in by_rpm.values():
            if len(names) > 1:
                problems.append(f"two loops share the same rpm and load: {' and '.join(names)}")
    if len(on) == 1:
        notes.append("only one on-throttle loop: it works, but 3 to 6 across the rev range sound much better")
    if not off:
        notes.append("no off-throttle loops: lifting off will use the on-throttle sound, quieter")
    if not pops:
        notes.append("no pops: backfires will use the built-in ones")
    return problems, notes


def check_pack(folder, pack):
    """Prints the review and returns the exit code."""
    problems, notes = review_pack(folder, pack)
    for problem in problems:
        print(f"  PROBLEM: {problem}")
    for note in notes:
        print(f"  note: {note}")
    print(f"  {len(problems)} problem(s)" if problems else "  OK")
    return 1 if problems else 0


def run_check(options):
    return check_pack(options.pack, read_pack(options.pack))


# ---- import ---------------------------------------------------------------------------------------------------------

# What a file's name says: the kind ("pop", "idle", "limiter" or "engine"), and the load and rpm or None.
Role = namedtuple("Role", "kind load rpm")


def stem_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def classify(path):
    stem = stem_of(path).lower()
    words = re.findall("[a-z0-9]+", stem)
    joined = "_".join(words)

    kind = "engine"
    if any(word.startswith(POP_WORDS) for word in words):
        kind = "pop"
    elif "idle" in words:
        kind = "idle"
    elif LIMITER_WORDS.intersection(words):
        kind = "limiter"

    load = None
    if OFF_WORDS.intersection(words) or "off_load" in joined:
        load = "off"
    elif ON_WORDS.intersection(words) or "on_load" in joined:
        load = "on"

    numbers = map(int, re.findall("[0-9]{3,5}", stem))
    return Role(kind, load, next((rpm for rpm in numbers if LOWEST_RPM <= rpm <= HIGHEST_RPM), None))


def claim_wav_name(path, used):
    """A name that no earlier file of this run has. `used` is in lower case: Windows tells no case apart."""
    stem = re.sub("[^A-Za-z0-9_-]+", "_", stem_of(path))
    name, number = f"{stem}.wav", len(used)
    while name.lower() in used:
        name, number = f"{stem}_{number}.wav", number + 1
    used.add(name.lower())
    return name


def import_pop(pack, wav_path, samples):
    name = os.path.basename(wav_path)
    write_wav(wav_path, scaled(samples, POP_PEAK / (peak(samples) or SILENCE)))
    pack["pops"].append({"file": name})
    print(f"  pop      {name}")


def import_loop(pack, wav_path, samples, role, source):
    name = os.path.basename(wav_path)
    loop = level_loop(make_loop(samples, os.path.basename(source)))
    write_wav(wav_path, loop)
    rpm = role.rpm or guess_rpm(loop, pack["cylinders"])
    layer = {"file": name, "rpm": rpm}
    if rpm and not role.rpm:
        layer["rpm_guessed"] = True

    if role.kind != "engine":
        pack[role.kind] = layer
        print(f"  {role.kind:<8} {name}  rpm {rpm}")
        return
    layer["load"] = role.load or "on"
    if not role.load:
        layer["load_guessed"] = True
    pack["layers"].append(layer)
    guessed = " (guessed from pitch)" if "rpm_guessed" in layer else ""
    print(f"  {layer['load'] + '-throttle':<12} {name}  rpm {rpm}{guessed}")


def recordings_inside(folder, paths):
    """The names, in lower case, of the recordings that lie in the pack's own folder: no loop may take their place."""
    if not os.path.isdir(folder):
        return set()
    real_paths = map(os.path.realpath, paths)
    return {os.path.basename(path).lower() for path in real_paths if os.path.samefile(os.path.dirname(path), folder)}


@contextmanager
def naming(path):
    """Says which file a value that cannot be used came from."""
    try:
        yield
    except (TypeError, ValueError, ArithmeticError) as error:
        raise Stop(f"{os.path.basename(path)}: cannot be used: {error}") from error


def listed_files(options):
    """The files named on the command line, then those of the list, which a command line too short for them needs."""
    files = list(options.files)
    if options.files_from:
        with open(options.files_from, "rb") as listing:
            names = listing.read().decode("utf-8", errors="surrogateescape").split("\0")
        files += [name for name in names if name]
    if not files:
        raise Stop("no sound files were given")
    return files


def run_import(options):
    options.files = listed_files(options)
    pack = new_pack(options)
    used = recordings_inside(options.out, options.files)
    with building(options.out) as build:
        for path in options.files:
            with naming(path):
                role, samples = classify(path), load_sound(path)
                wav_path = build.path(claim_wav_name(path, used))
                if role.kind == "pop":
                    import_pop(pack, wav_path, samples)
                else:
                    import_loop(pack, wav_path, samples, role, path)
        print(f"Wrote {build.commit(pack)}")
    return check_pack(options.out, pack)


# ---- sweep ----------------------------------------------------------------------------------------------------------


def cut_loop(samples, curve, target, name):
    """The levelled loop at one rpm; None, after saying why, when the recording does not hold one."""
    centre = curve.position_of(target)
    if centre is None:
        print(f"  {target} rpm: not in this recording, skipped")
        return None
    steady = hold_pitch(samples, curve, centre, target)
    if len(steady) < RATE // 2:
        print(f"  {target} rpm: the revs went through too fast here, skipped (sweep more slowly)")
        return None
    return level_loop(make_loop(steady, name))


def add_sweep_layer(pack, build, options, rpm, loop):
    name = f"sweep_{options.load}_{rpm}.wav"
    write_wav(build.path(name), loop)
    pack["layers"] = [layer for layer in pack["layers"] if (layer["load"], layer.get("rpm")) != (options.load, rpm)]
    pack["layers"].append({"file": name, "rpm": rpm, "load": options.load, "from_sweep": True})
    print(f"  {options.load}-throttle {name}  {len(loop) / RATE:.1f} s loop")


def run_sweep(options):
    recording = os.path.basename(options.recording)
    samples = load_sound(options.recording)
    curve = RevCurve(follow_revs(samples, Engine(options.cylinders, options.rpm_min, options.rpm_max)))
    if len(curve.rpms) < 10:
        raise Stop(
            f"{recording}: Couldn't follow the revs in this recording. Check --cylinders, "
            "or record a slower, cleaner sweep with less wind and tyre noise."
        )
    lowest, highest = min(curve.rpms), max(curve.rpms)
    print(f"  followed the revs from about {lowest:.0f} to {highest:.0f} rpm")
    covered = [rpm for rpm in range(1500, HIGHEST_RPM + 1, 1500) if 1.04 * lowest <= rpm <= 0.96 * highest]

    pack = read_pack(options.out) if os.path.exists(os.path.join(options.out, PACK_FILE)) else new_pack(options)
    pack["cylinders"] = options.cylinders
    made = 0
    with building(options.out) as build:
        for target in options.points or covered:
            loop = cut_loop(samples, curve, target, recording)
            if loop:
                add_sweep_layer(pack, build, options, target, loop)
                made += 1
        if not made:
            raise Stop(
                f"{recording}: No loop could be cut from this recording: sweep more slowly, across more of the rev "
                "range."
            )
        print(f"Made {made} loops. Wrote {build.commit(pack)}")
    return check_pack(options.out, pack)


# ---- preview --------------------------------------------------------------------------------------------------------

STEP_SAMPLES = RATE // 1000  # the driver acts a thousand times a second

# Stretches of (steps, rpm at the start, rpm at the end, throttle).
STRAIGHT_AND_CORNER = [
    (2000, 3000, 7400, 1.0),  # pull hard
    (500, 7400, 5600, 0.0),  # lift
    (120, 5600, 7000, 0.7),  # blip down a gear
    (550, 7000, 5400, 0.0),
    (120, 5600, 6800, 0.7),  # and another
    (550, 6800, 5400, 0.0),
    (1600, 4200, 7000, 1.0),  # accelerate out
]
TEST_DRIVE = [(800, 1000, 1000, 0.1)] + 2 * STRAIGHT_AND_CORNER + [(1000, 7000, 1100, 0.0)]


def drive_steps():
    return [
        (start + (end - start) * i / (steps - 1), throttle)
        for steps, start, end, throttle in TEST_DRIVE
        for i in range(steps)
    ]


def read_pack_sound(folder, entry):
    if file_name_problem(entry["file"]):
        raise Stop(file_name_problem(entry["file"]))
    return resample(*read_wav(os.path.join(folder, entry["file"])))


class Voice:
    """One loop, played as much faster or slower as the revs are above or below its own."""

    def __init__(self, folder, layer):
        self.samples = read_pack_sound(folder, layer)
        self.rpm = layer.get("rpm")
        self.position = 0.0
        if not self.samples:
            raise Stop(f"{layer['file']}: holds no sound")
        if not self.rpm or self.rpm < 0:
            raise Stop(f"{layer['file']}: no rpm (put it in the file name, e.g. on_4000.wav)")

    def advance(self, rpm):
        self.position = (self.position + rpm / self.rpm) % len(self.samples)

    def play(self, rpm):
        index = int(self.position)
        here, following = self.samples[index], self.samples[(index + 1) % len(self.samples)]
        value = here + (following - here) * (self.position - index)
        self.advance(rpm)
        return value


class VoiceBank:
    """The loops of one load, crossfaded by the revs."""

    def __init__(self, folder, layers):
        self.voices = sorted((Voice(folder, layer) for layer in layers), key=lambda voice: voice.rpm)
        self.rpms = [voice.rpm for voice in self.voices]

    def play(self, rpm):
        if not self.voices:
            return 0.0
        if rpm <= self.rpms[0]:
            return self.voices[0].play(rpm)
        if rpm >= self.rpms[-1]:
            return self.voices[-1].play(rpm)
        above = bisect_left(self.rpms, rpm)
        lower, upper = self.voices[above - 1], self.voices[above]
        for voice in self.voices:
            if voice is not lower and voice is not upper:
                voice.advance(rpm)  # silently, so that it does not jump when it comes in
        angle = (rpm - lower.rpm) / (upper.rpm - lower.rpm) * math.pi / 2
        return lower.play(rpm) * math.cos(angle) + upper.play(rpm) * math.sin(angle)


def built_in_pop(rng):
    """A burst of noise over a 60 Hz thump, 0.12 s long."""
    return [
        math.exp(-i / 900) * (rng.uniform(-1, 1) * 0.8 + math.sin(i * 2 * math.pi * 60 / RATE) * 0.6)
        for i in range(5292)
    ]


def most_pops(previous_throttle, rpm, throttle):
    """How many pops a change of throttle can set off: up to 5 for a lift at high revs, 3 for a blip, else none."""
    if previous_throttle > 0.6 and throttle < 0.2 and rpm > 4000:
        return 5
    if previous_throttle < 0.2 and 0.5 < throttle < 0.9:
        return 3
    return 0


def render_pops(steps, pops, settings, rng):
    """The drive's backfires alone, as a track of the drive's length."""
    track = [0.0] * (len(steps) * STEP_SAMPLES)
    previous_throttle = 1.0
    for step, (rpm, throttle) in enumerate(steps):
        most = most_pops(previous_throttle, rpm, throttle)
        previous_throttle = throttle
        if not most or rng.random() >= settings.get("pop_chance", 0.6):
            continue
        start = step * STEP_SAMPLES + int(rng.uniform(0.05, 0.2) * RATE)
        for _ in range(rng.randint(1, most)):
            pop = rng.choice(pops)
            volume = rng.uniform(0.4, 1.0) * settings.get("pop_volume", 0.8)
            for position, value in zip(range(start, len(track)), pop):
                track[position] += value * volume
            start += int(rng.uniform(0.03, 0.15) * RATE)
    return track


def render_engine(steps, on, off):
    """Yields the engine alone. Revs and throttle glide after the driver's steps."""
    rpm, throttle = steps[0]
    for wanted_rpm, wanted_throttle in steps:
        for _ in range(STEP_SAMPLES):
            rpm += (wanted_rpm - rpm) * 0.002
            throttle += (wanted_throttle - throttle) * 0.004
            on_sound = on.play(rpm)
            off_sound = off.play(rpm) if off.voices else 0.35 * on_sound
            yield on_sound * throttle + off_sound * (1 - throttle)


def mix(engine, pops, settings):
    """Adds the two tracks, lifts the bass below 120 Hz and rounds the peaks off."""
    volume = settings.get("volume", 1.0)
    bass_gain = 10 ** (settings.get("bass_db", 0.0) / 20) - 1
    bass_factor = 1 - math.exp(-2 * math.pi * 120 / RATE)
    bass = 0.0
    output = []
    for engine_sample, pop_sample in zip(engine, pops):
        value = engine_sample * volume + pop_sample
        bass += (value - bass) * bass_factor
        output.append(math.tanh((value + bass * bass_gain) * 1.2) * 0.85)
    return output


def run_preview(options):
    pack = read_pack(options.pack)
    settings = pack.get("settings") or {}
    rng = random.Random(options.seed)
    on, off = (VoiceBank(options.pack, layers_of(pack, load)) for load in ("on", "off"))
    pops = [read_pack_sound(options.pack, pop) for pop in pack.get("pops") or []] or [built_in_pop(rng)]
    steps = drive_steps()
    output = mix(render_engine(steps, on, off), render_pops(steps, pops, settings, rng), settings)
    write_wav(options.wav, output)
    print(f"Wrote {options.wav} ({len(output) / RATE:.1f} s)")
    return 0


# ---- Command line ---------------------------------------------------------------------------------------------------


def positive_integer(text):
    value = int(text)
    if value <= 0:
        raise argparse.ArgumentTypeError(f"{text} is not above 0")
    return value


def rpm_list(text):
    return [positive_integer(part) for part in text.split(",")]


def add_pack_options(command):
    command.add_argument("--out", required=True, help="the pack folder")
    command.add_argument("--name", help="the pack's name (default: the folder's)")
    command.add_argument("--car", help="the car it is meant for (default: all)")
    command.add_argument("--note", help="where the sounds came from")


def make_parser():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)

    def add_command(name, run, summary):
        command = commands.add_parser(name, help=summary, description=summary)
        command.set_defaults(run=run)
        return command

    command = add_command("import", run_import, "turn sound files into a pack")
    command.add_argument("files", nargs="*", help="the recordings of one car")
    command.add_argument(
        "--files-from", metavar="LIST", help="a file that names more recordings, in UTF-8, each followed by a NUL"
    )
    add_pack_options(command)
    command.add_argument("--cylinders", type=positive_integer, default=6, help="for guessing revs (default: 6)")

    command = add_command("sweep", run_sweep, "cut loops out of one long rev sweep")
    command.add_argument("recording", help="a slow rev-up on the throttle, or a coast-down off it")
    add_pack_options(command)
    command.add_argument("--load", choices=("on", "off"), default="on", help="the throttle (default: on)")
    command.add_argument("--cylinders", type=positive_integer, required=True, help="the engine's cylinders")
    command.add_argument(
        "--points", type=rpm_list, help="rpm list, e.g. 1500,3000,4500 (default: every 1500 the recording covers)"
    )
    command.add_argument("--rpm-min", type=positive_integer, default=600, help="lowest revs heard (default: 600)")
    command.add_argument("--rpm-max", type=positive_integer, default=10000, help="highest revs heard (default: 10000)")

    command = add_command("check", run_check, "report what is wrong with a pack")
    command.add_argument("pack", help="the pack folder")

    command = add_command("preview", run_preview, "render a 12-second test drive")
    command.add_argument("pack", help="the pack folder")
    command.add_argument("wav", help="the WAV file to write")
    command.add_argument("--seed", type=int, help="the same seed gives the same pops")
    return parser


def main(arguments):
    """Runs one command and returns the exit code."""
    options = make_parser().parse_args(arguments)
    # What is left once the sound files name themselves: values of the pack's own file.
    manifest = os.path.join(getattr(options, "pack", None) or options.out, PACK_FILE)
    try:
        return options.run(options)
    except Stop as error:
        message = str(error)
    except OSError as error:
        named = error.filename2 or error.filename
        message = f"{named}: {error.strerror or error.args[0]}" if named else str(error)
    except KeyError as error:
        message = f"{manifest} lacks the key {error}"
    except (TypeError, ValueError, AttributeError, ArithmeticError) as error:
        message = f"a value in {manifest} cannot be used: {error}"
    print(message, file=sys.stderr)
    return 1


if __name__ == "__main__":
    # Isolated mode ignores PYTHONIOENCODING. The launcher reads UTF-8, with both streams in one file and in order.
    for stream in (sys.stdout, sys.stderr):
        stream.reconfigure(encoding="utf-8", errors="replace", line_buffering=True)
    sys.exit(main(sys.argv[1:]))
