"""Tests of the embedded sound-pack script, on synthesised engines of known pitch and on files made by sox."""

import cmath
import contextlib
import hashlib
import importlib.util
import io
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path
from unittest import mock

SCRIPT = Path(__file__).resolve().parents[2] / "resources" / "embedded" / "109-sound_pack.py"
RATE = 44100

sys.dont_write_bytecode = True
_module = importlib.util.spec_from_file_location("sound_pack", SCRIPT)
sound_pack = importlib.util.module_from_spec(_module)
_module.loader.exec_module(sound_pack)


def engine(start_rpm, end_rpm, seconds, cylinders=6):
    """A four-stroke engine whose revs change evenly: the firing note, two overtones and a little noise."""
    noise = random.Random(7)
    count = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        phase += 2 * math.pi * (start_rpm + (end_rpm - start_rpm) * i / count) * cylinders / 120 / RATE
        tone = 0.4 * math.sin(phase) + 0.15 * math.sin(2 * phase + 1) + 0.08 * math.sin(3 * phase + 2)
        samples.append(tone + noise.uniform(-0.002, 0.002))
    return samples


def pcm16(samples):
    return array("h", (round(value * 32767) for value in samples)).tobytes()


def wav_bytes(data, tag=1, channels=1, rate=RATE, bits=16, before=b""):
    header = struct.pack("<HHIIHH", tag, channels, rate, 0, 0, bits)
    body = before + b"fmt " + struct.pack("<I", 16) + header + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", 4 + len(body)) + b"WAVE" + body


def samples_of(path):
    with wave.open(str(path)) as wav:
        assert (wav.getnchannels(), wav.getsampwidth(), wav.getframerate()) == (1, 2, RATE)
        return [value / 32767 for value in array("h", wav.readframes(wav.getnframes()))]


def files_of(folder):
    """Every file under the folder by its relative path, with a digest of its bytes."""
    files = (path for path in folder.rglob("*") if path.is_file())
    return {path.relative_to(folder).as_posix(): hashlib.sha256(path.read_bytes()).hexdigest() for path in files}


def rms(samples):
    return math.sqrt(sum(value * value for value in samples) / len(samples))


def strongest_hz(samples, near_hz):
    """The strongest frequency within 10 % of a guess, by Fourier sums: nothing like the script's own method."""

    def strength(hz):
        turn = -2j * math.pi * hz / RATE
        return abs(sum(samples[i] * cmath.exp(turn * i) for i in range(0, len(samples), 8)))

    return max((near_hz * (1 + step / 500) for step in range(-50, 51)), key=strength)


class ScriptTest(unittest.TestCase):
    """A scratch folder, and a PATH on which there is no ffmpeg until a test puts one there."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)
        self.pack = self.folder / "pack"
        self.sox_program = shutil.which("sox")
        path = mock.patch.dict(os.environ, PATH=str(self.folder))
        path.start()
        self.addCleanup(path.stop)

    def file(self, name, content):
        (self.folder / name).write_bytes(content)
        return self.folder / name

    def sound(self, name, samples):
        return self.file(name, wav_bytes(pcm16(samples)))

    def put_ffmpeg(self):
        """A stand-in that checks its command line and copies the file, which is a WAV already. A file whose name holds
        "broken" fails, "junk" comes out as no WAV and "lost" as no file at all."""
        stand_in = f"""#!{sys.executable}
import shutil, sys
assert sys.argv[1:5] + sys.argv[6:-1] == "-loglevel error -y -i -ac 1 -ar 44100 -c:a pcm_s16le".split()
source, converted = sys.argv[5], sys.argv[-1]
if "broken" in source:
    sys.exit(3)
if "junk" in source:
    open(converted, "wb").write(b"junk")
elif "lost" not in source:
    shutil.copy(source, converted)
"""
        self.file("ffmpeg", stand_in.encode()).chmod(0o755)

    def sox(self, name, encoding, effects):
        if not self.sox_program:
            self.skipTest("sox is not installed")
        path = self.folder / name
        subprocess.run([self.sox_program, "-R", "-n", *encoding.split(), path, *effects.split()], check=True)
        return path

    def run_script(self, *arguments, expect=0):
        """Returns the lines printed on both streams."""
        output = io.StringIO()
        with contextlib.redirect_stdout(output), contextlib.redirect_stderr(output):
            try:
                code = sound_pack.main([str(argument) for argument in arguments])
            except SystemExit as refusal:
                code = refusal.code
        self.assertEqual(code, expect, output.getvalue())
        return output.getvalue().splitlines()

    def import_files(self, *files, expect=0):
        return self.run_script("import", *files, "--out", self.pack, expect=expect)

    def manifest(self):
        return json.loads((self.pack / "pack.json").read_text())

    def write_manifest(self, **keys):
        self.pack.mkdir(exist_ok=True)
        (self.pack / "pack.json").write_text(json.dumps({"format": 1, **keys}))

    def assert_seamless(self, loop):
        """The step from the end to the start is no larger than the steps inside the loop."""
        self.assertLessEqual(abs(loop[0] - loop[-1]), 1.1 * max(abs(b - a) for a, b in zip(loop, loop[1:])))


class Reading(ScriptTest):
    def test_every_encoding_gives_the_same_sound(self):
        for encoding in (
            "-r 44100 -c 1 -b 8 -e unsigned",
            "-r 22050 -c 1 -b 16",
            "-r 48000 -c 2 -b 24",
            "-r 44100 -c 6 -b 32 -e signed",
            "-r 96000 -c 2 -b 32 -e float",
            "-r 44100 -c 1 -b 64 -e float",
        ):
            with self.subTest(encoding):
                path = self.sox("a.WAV", encoding, "synth 0.2 sine 200 vol 0.5 dcshift 0.1")
                samples = sound_pack.load_sound(str(path))
                self.assertEqual(len(samples), 8820)
                errors = [value - 0.5 * math.sin(2 * math.pi * 200 * i / RATE) for i, value in enumerate(samples)]
                self.assertLess(rms(errors), 0.01)

    def test_channels_are_averaged_and_padding_and_half_frames_skipped(self):
        odd_chunk = b"LIST" + struct.pack("<I", 3) + b"abc\0"
        frames = struct.pack("<5h", 16384, 0, -32768, 16384, 99)
        path = self.file("a.wav", wav_bytes(frames, channels=2, before=odd_chunk))
        samples, rate = sound_pack.read_wav(str(path))
        self.assertEqual((list(samples), rate), ([0.25, -0.25], RATE))

    def test_bad_files_stop_with_their_reason_and_leave_no_pack(self):
        good = self.sound("on_3000.wav", engine(3000, 3000, 0.5))
        no_ffmpeg = "a.wav: only WAV works without ffmpeg. Install ffmpeg or convert the file to WAV first."
        for content, lines in (
            (b"", ["a.wav: not a WAV file", no_ffmpeg]),
            (b"RIFF\0\0\0\0WAVE", ["a.wav: WAV has no fmt or data chunk", no_ffmpeg]),
            (wav_bytes(b"\0\0", tag=7, bits=8), ["a.wav: unsupported WAV format (tag 7, 8-bit)", no_ffmpeg]),
            (wav_bytes(b"\0\0", channels=0), ["a.wav: unsupported WAV format (tag 1, 16-bit)", no_ffmpeg]),
            (wav_bytes(bytes(99), rate=1), ["a.wav: a sample rate of 1 Hz is not plausible (4000 to 768000 work)"]),
            (wav_bytes(struct.pack("<f", math.nan), tag=3, bits=32), ["a.wav: some of its samples are not numbers"]),
            (
                wav_bytes(pcm16(engine(3000, 3000, 0.4))),
                ["a.wav: recording is too short to loop (needs about half a second)"],
            ),
        ):
            with self.subTest(lines[0]):
                # The loop made of the first file before the second failed goes too.
                self.assertEqual(self.import_files(good, self.file("a.wav", content), expect=1)[1:], lines)
                self.assertEqual(sorted(os.listdir(self.folder)), ["a.wav", "on_3000.wav"])

    def test_other_formats_go_through_ffmpeg(self):
        source = self.sound("4500_off.ogg", engine(4500, 4500, 0.5))
        self.put_ffmpeg()
        self.assertEqual(self.import_files(source, expect=1)[0], "  off-throttle 4500_off.wav  rpm 4500")
        self.assertEqual(
            self.import_files(self.file("broken.mp3", b""), expect=1),
            ["broken.mp3: ffmpeg could not convert it (exit code 3)"],
        )

    def test_errors_name_the_recording_as_the_user_named_it(self):
        """Not the loop that it would have become, nor the file that ffmpeg made of it."""
        self.put_ffmpeg()
        short = wav_bytes(pcm16(engine(3000, 3000, 0.4)))
        (self.folder / "other").mkdir()
        too_short = "recording is too short to loop (needs about half a second)"
        for files, line in (
            (["My Car (on) 5000!.wav"], f"My Car (on) 5000!.wav: {too_short}"),
            (["on_3000.ogg"], f"on_3000.ogg: {too_short}"),
            (["on_3000.wav", "other/on_3000.wav"], f"on_3000.wav: {too_short}"),  # the second would be on_3000_1.wav
            (["junk.ogg"], "junk.ogg as ffmpeg converted it: not a WAV file"),
            (["lost.ogg"], "lost.ogg: ffmpeg wrote no WAV of it"),
        ):
            with self.subTest(files[-1]):
                self.file("on_3000.wav", wav_bytes(pcm16(engine(3000, 3000, 0.5))))
                paths = [self.file(name, short) for name in files[-1:]]
                lines = self.import_files(*[self.folder / name for name in files[:-1]], *paths, expect=1)
                self.assertEqual(lines[-1], line)


class Importing(ScriptTest):
    def test_names_say_kind_load_and_rpm(self):
        for name, role in {
            "on_3000.wav": ("engine", "on", 3000),
            "4500_OFF.ogg": ("engine", "off", 4500),
            "off load 7000rpm.wav": ("engine", "off", 7000),
            "takeoff-loaded.wav": ("engine", "off", None),
            "online 240 13000 6200.wav": ("engine", None, 6200),
            "20240750 power.wav": ("engine", "on", 750),
            "Idle_900.wav": ("idle", None, 900),
            "rev.wav": ("limiter", None, None),
            "revving.wav": ("engine", None, None),
            "idle_pop1.wav": ("pop", None, None),
            "backfire_big.mp3": ("pop", None, None),
        }.items():
            with self.subTest(name):
                self.assertEqual(sound_pack.classify(os.path.join("coast_5000", name)), role)

    def test_a_folder_of_recordings_becomes_a_pack_that_checks_and_previews(self):
        lines = self.import_files(
            self.sox("on 6000.wav", "-r 48000 -c 2 -b 24", "synth 4 sawtooth 300 vol 0.8"),
            self.sox("mystery.wav", "-r 44100 -b 16", "synth 0.5 sine 150 vol 0.05"),
            self.sox("4500_off.wav", "-r 22050 -b 16", "synth 1 triangle 226 vol 0.3"),
            self.sox("idle.wav", "-r 44100 -b 16", "synth 1 sine 45 vol 0.5"),
            self.sox("pop1.wav", "-r 44100 -b 16", "synth 0.1 whitenoise vol 0.2"),
        )
        review = [
            "  note: mystery.wav: rpm 3000 was guessed from the pitch, check it",
            "  note: mystery.wav: treated as on-throttle (name didn't say on or off)",
            "  note: idle.wav: rpm 900 was guessed from the pitch, check it",
            "  OK",
        ]
        imported = [
            "  on-throttle  on_6000.wav  rpm 6000",
            "  on-throttle  mystery.wav  rpm 3000 (guessed from pitch)",
            "  off-throttle 4500_off.wav  rpm 4500",
            "  idle     idle.wav  rpm 900",
            "  pop      pop1.wav",
            f"Wrote {self.pack / 'pack.json'}",
        ]
        self.assertEqual(lines, imported + review)
        manifest = {
            "format": 1,
            "name": "pack",
            "car": "all",
            "cylinders": 6,
            "layers": [
                {"file": "4500_off.wav", "rpm": 4500, "load": "off"},
                {"file": "mystery.wav", "rpm": 3000, "rpm_guessed": True, "load": "on", "load_guessed": True},
                {"file": "on_6000.wav", "rpm": 6000, "load": "on"},
            ],
            "idle": {"file": "idle.wav", "rpm": 900, "rpm_guessed": True},
            "limiter": None,
            "pops": [{"file": "pop1.wav"}],
            "settings": {"volume": 1.0, "bass_db": 0.0, "pop_chance": 0.6, "pop_volume": 0.8},
            "source_note": "",
        }
        self.assertEqual((self.pack / "pack.json").read_text(), json.dumps(manifest, indent=2))

        for name, length in (("on_6000.wav", 132300), ("mystery.wav", 15435), ("4500_off.wav", 37485)):
            loop = samples_of(self.pack / name)
            self.assertEqual(len(loop), length)
            self.assertAlmostEqual(20 * math.log10(rms(loop)), -18, places=2)
            self.assert_seamless(loop)
        self.assertAlmostEqual(max(map(abs, samples_of(self.pack / "pop1.wav"))), 0.9, places=4)
        self.assertEqual(self.run_script("check", self.pack), review)
        drive = self.folder / "drive.wav"
        self.assertEqual(self.run_script("preview", self.pack, drive), [f"Wrote {drive} (12.7 s)"])

    def test_a_spiky_loop_is_held_below_full_scale_and_silence_has_no_rpm(self):
        spikes = self.sound("on_3000.wav", [0.5 if i % 4000 == 0 else 0.0 for i in range(RATE)])
        lines = self.import_files(spikes, self.sound("on.wav", [0.0] * RATE), self.sound("pop.wav", []), expect=1)
        self.assertAlmostEqual(max(samples_of(self.pack / "on_3000.wav")), 0.98, places=4)
        self.assertIn("  on-throttle  on.wav  rpm None", lines)
        self.assertIn("  PROBLEM: on.wav: no rpm (put it in the file name, e.g. on_4000.wav)", lines)

    def test_wav_names_never_collide_even_without_case(self):
        used = set()
        names = [sound_pack.claim_wav_name(path, used) for path in ("on_2.ogg", "on.ogg", "ON.wav", "ön (x).wav")]
        self.assertEqual(names, ["on_2.wav", "on.wav", "ON_3.wav", "_n_x_.wav"])

    def test_files_that_a_command_line_cannot_hold_are_read_from_a_list(self):
        named = self.sound("on_3000.wav", engine(3000, 3000, 0.5))
        names = {"on_4500.wav": 4500, "off 6000.wav": 6000}
        listed = [self.sound(name, engine(rpm, rpm, 0.5)) for name, rpm in names.items()]
        listing = self.file("files", b"".join(bytes(path) + b"\0" for path in listed))
        lines = self.run_script("import", named, "--files-from", listing, "--out", self.pack)
        for loop in ("on-throttle  on_3000.wav", "on-throttle  on_4500.wav", "off-throttle off_6000.wav"):
            self.assertTrue(any(line.startswith("  " + loop) for line in lines), "\n".join(lines))

        empty = self.file("none", b"")
        lines = self.run_script("import", "--files-from", empty, "--out", self.pack, expect=1)
        self.assertEqual(lines[-1], "no sound files were given")

    def test_importing_into_the_recordings_own_folder_keeps_them(self):
        source = self.sound("on_3000.wav", engine(3000, 3000, 0.5))
        before = source.read_bytes()
        self.pack = self.folder
        self.import_files(source)
        self.assertTrue(source.read_bytes() == before)
        self.assertEqual(self.manifest()["layers"][0]["file"], "on_3000_1.wav")

    def test_an_interrupted_write_keeps_the_old_manifest(self):
        source = self.sound("on_3000.wav", engine(3000, 3000, 0.5))
        self.import_files(source)
        before = self.manifest()

        def half_written(pack, file, **options):
            file.write('{"format"')
            raise OSError("disk full")

        with mock.patch.object(json, "dump", half_written):
            self.assertEqual(self.import_files(source, expect=1)[-1], "pack.json: disk full")
        self.assertEqual(self.manifest(), before)
        self.assertEqual(sorted(os.listdir(self.pack)), ["on_3000.wav", "pack.json"])


class Checking(ScriptTest):
    def test_problems_come_before_notes(self):
        twins = [{"file": name, "rpm": 3000, "load": "off"} for name in ("here.wav", "gone.wav")]
        self.write_manifest(format=2, layers=twins, limiter={"file": "here.wav", "rpm": 0})
        (self.pack / "here.wav").touch()
        self.assertEqual(
            self.run_script("check", self.pack, expect=1),
            [
                "  PROBLEM: unknown pack format 2",
                "  PROBLEM: needs at least one on-throttle loop",
                "  PROBLEM: missing file gone.wav",
                "  PROBLEM: here.wav: no rpm (put it in the file name, e.g. on_4000.wav)",
                "  PROBLEM: two loops share the same rpm and load: here.wav and gone.wav",
                "  note: no pops: backfires will use the built-in ones",
                "  5 problem(s)",
            ],
        )

    def test_a_pack_can_name_no_file_outside_its_folder(self):
        outside = self.sound("outside.wav", engine(3000, 3000, 0.1))
        for name in ("../outside.wav", str(outside), r"\\host\share\a.wav", "C:a.wav", "..", "", 7):
            entry = {"file": name, "rpm": 3000, "load": "on"}
            for keys in ({"layers": [entry]}, {"layers": [], "pops": [entry]}):
                with self.subTest(keys):
                    self.write_manifest(**keys)
                    refusal = f"{json.dumps(name)} is not a plain file name"
                    self.assertIn(f"  PROBLEM: {refusal}", self.run_script("check", self.pack, expect=1))
                    self.assertEqual(self.run_script("preview", self.pack, self.folder / "a.wav", expect=1), [refusal])

    def test_a_broken_manifest_gets_one_line(self):
        self.assertIn("pack.json: No such file", self.run_script("check", self.folder, expect=1)[0])
        for text, reason in (
            ("{", "is not JSON"),
            ("[]", 'has no "layers" list'),
            ('{"layers": [{}]}', "lacks the key 'load'"),
            ('{"layers": [3]}', "cannot be used"),
        ):
            with self.subTest(text):
                self.file("pack.json", text.encode())
                (line,) = self.run_script("check", self.folder, expect=1)
                self.assertIn(reason, line)
                self.assertIn(str(self.folder / "pack.json"), line)


class Sweeping(ScriptTest):
    def sweep(self, samples, *options, expect=0):
        return self.run_script("sweep", self.sound("take.wav", samples), "--out", self.pack, *options, expect=expect)

    def test_loops_hold_the_pitch_of_their_rpm_and_do_not_click(self):
        for load, cylinders, start, end in (("on", 6, 2000, 7000), ("off", 4, 7000, 2000)):
            lines = self.sweep(engine(start, end, 10, cylinders), "--load", load, "--cylinders", cylinders)
            self.assertRegex(lines[0], r"^  followed the revs from about 2[01]\d\d to 6[89]\d\d rpm$")
            self.assertRegex(lines[1], rf"^  {load}-throttle sweep_{load}_3000.wav  1\.\d s loop$")
            self.assertEqual(lines[4], f"Made 3 loops. Wrote {self.pack / 'pack.json'}")
            for rpm in (3000, 4500, 6000):
                with self.subTest(load=load, rpm=rpm):
                    loop = samples_of(self.pack / f"sweep_{load}_{rpm}.wav")
                    self.assert_seamless(loop)
                    hz = rpm * cylinders / 120
                    for part in (loop[6615:17000], loop[-10000:]):  # the revs were 10 % apart here
                        self.assertAlmostEqual(strongest_hz(part, hz) / hz, 1, delta=0.005)
        self.assertEqual([layer["load"] for layer in self.manifest()["layers"]], 3 * ["off"] + 3 * ["on"])

    def test_a_sweep_replaces_only_its_own_load_and_rpm(self):
        kept = [{"file": "a.wav", "rpm": 4500, "load": "off"}, {"file": "a.wav", "rpm": 2000, "load": "on"}]
        self.write_manifest(name="Mine", cylinders=8, layers=[{"file": "a.wav", "rpm": 4500, "load": "on"}] + kept)
        (self.pack / "a.wav").touch()
        lines = self.sweep(engine(4000, 5000, 2), "--cylinders", 6, "--points", "4500,9000", "--name", "Other")
        self.assertIn("  9000 rpm: not in this recording, skipped", lines)
        cut = {"file": "sweep_on_4500.wav", "rpm": 4500, "load": "on", "from_sweep": True}
        self.assertEqual(self.manifest(), {"format": 1, "name": "Mine", "cylinders": 6, "layers": kept + [cut]})

    def test_making_no_loop_fails_and_changes_nothing(self):
        for existing in (False, True):
            with self.subTest(existing=existing):
                if existing:
                    self.import_files(self.sound("on_2000.wav", engine(2000, 2000, 0.5)))
                recording = engine(2000, 7000, 1.6)
                self.sound("take.wav", recording)
                before = sorted(os.listdir(self.folder)), self.pack.exists() and files_of(self.pack)
                lines = self.sweep(recording, "--cylinders", 6, "--points", "3000", expect=1)
                self.assertEqual(
                    lines[-2:],
                    [
                        "  3000 rpm: the revs went through too fast here, skipped (sweep more slowly)",
                        "take.wav: No loop could be cut from this recording: sweep more slowly, across more of the "
                        "rev range.",
                    ],
                )
                self.assertEqual((sorted(os.listdir(self.folder)), self.pack.exists() and files_of(self.pack)), before)

    def test_a_resweep_that_fails_or_is_stopped_leaves_the_pack_as_it_was(self):
        options = "--cylinders", 6, "--points", "3000,4500,6000"
        self.sweep(engine(2000, 7000, 10), *options)
        before = files_of(self.pack)
        take = self.sound("take.wav", engine(2500, 6500, 10, cylinders=6))

        real_fsync, real_replace = os.fsync, os.replace
        flushed = []

        def full_at_the_second(descriptor):
            flushed.append(descriptor)
            if len(flushed) == 2:
                raise OSError(28, "No space left on device")
            real_fsync(descriptor)

        held = self.pack / "sweep_on_4500.wav"

        def held_open(source, target):
            if held in (Path(source), Path(target)):
                raise PermissionError(13, "Permission denied", str(source), None, str(target))
            real_replace(source, target)

        for fault, patch, message in (
            ("a full disk", mock.patch.object(os, "fsync", full_at_the_second), f"{held.name}: No space left on device"),
            ("a loop the game holds open", mock.patch.object(os, "replace", held_open), f"{held}: Permission denied"),
        ):
            with self.subTest(fault):
                with patch:
                    lines = self.run_script("sweep", take, "--out", self.pack, *options, expect=1)
                self.assertEqual(files_of(self.pack), before)
                self.assertEqual(lines[-1], message)

        # Stopped as it moves the new loops in: every file of the pack is still there, and the pack.json is the old one.
        def stopped_moving_in(source, target):
            if Path(target).parent == self.pack and Path(source).parent != self.pack:
                raise KeyboardInterrupt
            real_replace(source, target)

        with mock.patch.object(os, "replace", stopped_moving_in), contextlib.redirect_stdout(io.StringIO()):
            with self.assertRaises(KeyboardInterrupt):
                sound_pack.main(["sweep", str(take), "--out", str(self.pack), *map(str, options)])
        self.assertEqual(files_of(self.pack), before)

        # Stopped while it cuts its second loop, as the launcher stops a job at its time limit.
        command = [sys.executable, "-I", SCRIPT, "sweep", take, "--out", self.pack, *map(str, options)]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as job:
            self.assertEqual(job.stdout.readline()[:30], "  followed the revs from about")
            self.assertEqual(job.stdout.readline().split()[:2], ["on-throttle", "sweep_on_3000.wav"])
            job.kill()
        self.assertEqual(files_of(self.pack), before)

        self.run_script("sweep", take, "--out", self.pack, *options)
        after = files_of(self.pack)
        self.assertEqual(after.keys(), before.keys())
        self.assertTrue(all(after[name] != before[name] for name in after if name.endswith(".wav")))
        self.assertEqual(sorted(os.listdir(self.folder)), ["pack", "take.wav"])

    def test_noise_cannot_be_followed(self):
        noise = random.Random(1)
        (line,) = self.sweep([noise.uniform(-0.5, 0.5) for _ in range(2 * RATE)], "--cylinders", 6, expect=1)
        self.assertTrue(line.startswith("take.wav: Couldn't follow the revs in this recording."), line)
        self.assertFalse(self.pack.exists())

    def test_a_stretch_heard_an_octave_high_is_brought_back(self):
        recording = engine(3000, 3000, 1) + engine(6000, 6000, 1)
        for rpm in sound_pack.follow_revs(recording, sound_pack.Engine(6, 600, 10000)):
            self.assertAlmostEqual(rpm, 3000, delta=30)


class Previewing(ScriptTest):
    def preview(self, seed=1, **settings):
        self.write_manifest(**{**self.manifest(), "settings": settings})
        self.run_script("preview", self.pack, self.folder / "drive.wav", "--seed", seed)
        return samples_of(self.folder / "drive.wav")

    @staticmethod
    def around(drive, step, steps=40):
        return drive[(step - steps) * 44 : (step + steps) * 44]

    def test_the_drive_follows_revs_and_throttle(self):
        self.import_files(*(self.sound(f"on_{rpm}.wav", engine(rpm, rpm, 1.15)) for rpm in (3000, 6000)))
        drive = self.preview(pop_chance=0)
        self.assertEqual(len(drive), 557920)
        # Idling below the lowest loop, pulling between the two, and above the highest.
        for step, steps, rpm in ((400, 200, 1000), (1000, 40, 3415), (2600, 40, 6935)):
            self.assertAlmostEqual(strongest_hz(self.around(drive, step, steps), rpm / 20) * 20 / rpm, 1, delta=0.01)
        self.assertAlmostEqual(rms(self.around(drive, 3000)) / rms(self.around(drive, 2600)), 0.35, delta=0.03)

        # Adding the 120 Hz low-pass once lifts the 50 Hz note 1.88 times and its weak overtones less.
        deeper = self.preview(pop_chance=0, bass_db=6, volume=0.5)
        self.assertAlmostEqual(rms(self.around(deeper, 500)) / rms(self.around(drive, 500)), 0.5 * 1.85, delta=0.02)

    def test_pops_follow_the_first_lift_and_the_seed(self):
        self.import_files(self.sound("on_3000.wav", [0.0] * RATE))
        drive = self.preview(pop_chance=1)
        first_sound = next(i for i, value in enumerate(drive) if value)
        self.assertTrue(0.05 <= (first_sound - 2800 * 44) / RATE <= 0.2, first_sound)
        self.assertTrue(self.preview(pop_chance=1) == drive)
        self.assertFalse(self.preview(seed=2, pop_chance=1) == drive)


class CommandLine(ScriptTest):
    def test_bad_command_lines_are_refused(self):
        for line in ("", "import a.wav", "sweep a.wav --out p", "sweep a.wav --out p --cylinders 0"):
            with self.subTest(line):
                self.assertIn("usage:", self.run_script(*line.split(), expect=2)[0])

    def test_isolated_mode_writes_utf8_with_both_streams_in_order(self):
        files = [self.sound("on_3000.wav", engine(3000, 3000, 0.5)), self.file("zündung.mp3", b"")]
        command = [sys.executable, "-I", "-X", "utf8=0", SCRIPT, "import", *files, "--out", self.pack, "--name=-v8"]
        job = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(job.returncode, 1)
        self.assertRegex(job.stdout.decode("utf-8"), r"^  on-throttle .*\nzündung\.mp3: only WAV works")


if __name__ == "__main__":
    unittest.main()
