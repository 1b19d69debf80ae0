/*
 * Writes one sound pack: three synthesised engine recordings and the pack.json that lists them.
 * The file names, speeds and loads in the JSON repeat those of the recordings, one off load at
 * 4000 rpm and two on load at 2000 and 6000, so change both together.
 */
#include "support/sample/sample_install.h"
#include "support/sound_files.h"

namespace zrvtest {

void addSampleSoundPacks(const Path& root) {
    const Path pack = root / "sound-packs" / "straight-six";
    // Each holds a whole number of firings, so it loops without a click.
    putFile(pack / "off_4000.wav", engineWav(4000, 4000, 0.2, 0.1));
    putFile(pack / "on_2000.wav", engineWav(2000, 2000, 0.2));
    putFile(pack / "on_6000.wav", engineWav(6000, 6000, 0.2));
    putFile(pack / "pack.json", R"({
  "format": 1,
  "name": "Straight six",
  "car": "all",
  "cylinders": 6,
  "layers": [
    {"file": "off_4000.wav", "rpm": 4000, "load": "off"},
    {"file": "on_2000.wav", "rpm": 2000, "load": "on"},
    {"file": "on_6000.wav", "rpm": 6000, "load": "on"}
  ],
  "idle": null,
  "limiter": null,
  "pops": [],
  "settings": {"volume": 1.0, "bass_db": 3.0, "pop_chance": 0.6, "pop_volume": 0.8},
  "source_note": "Synthesised from three sine waves."
})");
}

}  // namespace zrvtest
