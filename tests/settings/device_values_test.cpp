/*
 * Checks the text forms of the input devices: the pad profile, the wheel lines and the choice for
 * player 2. The parsers turn text into a PadMap, a WheelConfig or a Pad2Reading, and the writers
 * turn the first two back into text in a fixed order and spelling, so many tests read a loose text
 * and compare what is written. Rows that a parser refuses are kept word for word in extraRows or
 * extraLines, apart from the fields they would have set.
 */
#include "settings/device_choices.h"
#include "settings_helpers.h"

namespace zrvtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(InputProfile, WritesOnlyWhatDiffersFromTheRuntimesMapping) {
    PadMap map;
    // The inversion leaves no stick row in the text below once a layout has been applied.
    map.stickInverted[StickAxis::LeftY] = true;
    map.applyTriggersLayout();
    EXPECT_EQ(writeInputProfile(map), "source 0 mapped 0; button l2 0 -1; button r2 0 -1; pressure cross 0 5 -1 1 "
                                      "0.02; pressure square 0 4 -1 1 0.02; "
                                      "pressure l2 0 -1 -1 1 0; pressure r2 0 -1 -1 1 0");
    // Start and end are the wrong way round and the start is above 1, yet the l2 and r2 rows come
    // out with 0 and 0.9 after the layout is applied. The button rows and the cross and square
    // rows of the layout before are gone as well.
    map.triggerStart = 1.5F;
    map.triggerFullAt = 0.2F;
    map.applyDualShockLayout();
    EXPECT_EQ(writeInputProfile(map), "source 0 mapped 0; pressure l2 0 4 -1 0 0.9; pressure r2 0 5 -1 0 0.9");
}

// Of two rows for cross the later one wins. A row for rx also brings one for ry with the same last
// number, 0.1, and a second rumble strength that does not read takes over the first, 0.5. Rows are
// written in a fixed order, whatever their order in the text.
TEST(InputProfile, ReadsRowsInAnyCapitalisation) {
    const std::pair<const char*, const char*> cases[] = {
        {" ; # nothing", ""},
        {"button cross 0 1;BUTTON  Cross 0 5 # comment", "; button cross 0 5"},
        {"stick RX 0 2 1 0 -1 0.1", "; stick rx 0 2 1 0 -1 0.1; stick ry 0 3 -1 0 1 0.1"},
        {"deadzone 5; rumble XInput auto 0.5 x; keyboard 0", "; keyboard 0; rumble xinput auto 0.5 0.5; deadzone 5"},
        {"Rumble OFF", "; rumble off"},
    };
    // The source row is written even for a text that sets nothing.
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(writeInputProfile(parseInputProfile(text)), std::string("source 0 mapped 0") + rows);
    EXPECT_EQ(parseInputProfile("source-guid 0 mapped " + std::string(32, 'F')).deviceGuid, std::string(32, 'f'));
}

TEST(InputProfile, KeepsARowThatItRefusesAndTakesNothingFromIt) {
    for (const char* row :
         {"source-guid 0 mapped 0123", "source 1 mapped 0", "button cross 0 18", "button plus 0 1",
          "pressure l1 0 6 -1 1 0", "pressure l1 0 1 -1 1 1", "pressure start 0 1 -1 1 0", "stick lx 0 3 1 0 1 0",
          "stick lx 0 3 -1 0 1 1", "keyboard off", "rumble xinput auto 2 2"}) {
        // The whole map is compared with the one from an empty text, so a row that was refused
        // halfway through but had already set a field would fail here.
        PadMap expected = parseInputProfile("");
        expected.extraRows = {row};
        EXPECT_TRUE(parseInputProfile(row) == expected) << row;
    }
}

TEST(PadMap, NamesInputsAndPressureSlots) {
    EXPECT_EQ(padButtonIndex(static_cast<int>(Ps2Button::R2)), static_cast<int>(PressureSlot::R2));
    EXPECT_EQ(padButtonIndex(static_cast<int>(Ps2Button::Left)), static_cast<int>(PressureSlot::Left));
    // Index 3 lies within the range but has no pressure slot, so it gives the same -1 as the two
    // indexes outside it.
    EXPECT_THAT((std::array{padButtonIndex(-1), padButtonIndex(3), padButtonIndex(16)}), testing::Each(-1));
    EXPECT_THAT((Lines{padControlLabel(7, false), padControlLabel(17, true), padControlLabel(18, true),
                       padButtonLabel(5, true), padButtonLabel(-1, false)}),
                ElementsAre("A", "R3", "-", "R2 trigger", "-"));
}

// A comment ends at the next semicolon, not at the end of the text: "hat none" and the lines after
// "# c" are still read. Effects are written in a fixed order, and false becomes 0.
TEST(WheelLines, ReadsLinesInAnyCapitalisation) {
    WheelConfig wheel;
    // Left over from before on purpose: parsing must clear it, or it would turn up in the written
    // text.
    wheel.extraLines = {"from an earlier line"};
    parseWheelLines(
        "GAS Z Full=-32768 released=32767; brake none; button 3 START # c; hat none; ffb-effects friction,spring;"
        "ffb-pause-unfocused false; ffb-slew 0.5; pedal-deadzone 0.5",
        wheel);
    EXPECT_EQ(writeWheelLines(wheel),
              "steer x; gas z released=32767 full=-32768; brake none; pedal-deadzone 0.5; hat none; button 3 start; "
              "ffb-effects spring,friction; ffb-pause-unfocused 0; ffb-slew 0.5");
    parseWheelLines("gas y", wheel);
    EXPECT_EQ(wheel.gas, (PedalAxis{"y", false, 32767, -32768}));
}

// Several values sit just past a limit that other tests here show as accepted: button 128 after
// 127, slew 0.4 below 0.5, dead zone 0.6 above 0.5. Equal ends such as released=5 full=5 leave a
// pedal no travel to scale. "Clutch Z" must keep its capitals.
TEST(WheelLines, KeepsALineThatItRefusesAndTakesNothingFromIt) {
    for (const char* line :
         {"steer", "steer none", "gas z released=100", "gas z released=5 full=5", "gas z released=40000 full=0",
          "brake z invert", "button 128 cross", "button 1 plus", "hat 4", "ffb-slew 0.4", "pedal-deadzone 0.6",
          "ffb-effects spring,,friction", "ffb-effects spring, friction", "Clutch Z"}) {
        WheelConfig wheel;
        parseWheelLines(line, wheel);
        WheelConfig expected;
        expected.extraLines = {line};
        EXPECT_TRUE(wheel == expected) << line;
    }
}

TEST(WheelLines, AnOverLongSteerLineCannotOverrideALaterChoice) {
    WheelConfig wheel;
    parseWheelLines("steer rz invert 5", wheel);
    EXPECT_EQ(wheel.steerAxis, "rz");
    EXPECT_TRUE(wheel.steerInvert);
    wheel.steerAxis = "y";
    // Writes and reads back after the axis was changed. If the old line with its extra word were
    // still in the text, it could set rz again.
    parseWheelLines(writeWheelLines(wheel), wheel);
    EXPECT_EQ(wheel.steerAxis, "y");
}

// Values set in code bypass the parser's checks, so the writer has to bring them into range: 20
// becomes b13, -1 and a cleared axis become none, and 250 becomes 100.
TEST(WheelLines, ClampsWhatIsOutOfRange) {
    WheelConfig wheel;
    wheel.buttons[0] = 20;
    wheel.buttons[127] = -1;
    wheel.ffbSlew = 250;
    wheel.gas.axis.clear();
    EXPECT_THAT(writeWheelLines(wheel),
                AllOf(HasSubstr("gas none;"), HasSubstr("button 0 b13; button 127 none;"), HasSubstr("ffb-slew 100")));
}

TEST(Player2, ARefusedChoiceNamesItselfAndChangesNothing) {
    // A reading already in use, so that a parser which cleared it before refusing the text would
    // be caught.
    const Pad2Reading before{Pad2Kind::Joystick, 2, ""};
    // The check is strict: a space before the word or after the colon, a joystick above 3, 31
    // digits instead of 32, and a letter that is not hexadecimal are all refused.
    for (const std::string& text :
         Lines{" Pad 2", "joystick:4", "joystick: 3", "guid:" + std::string(31, 'a'), "guid:" + std::string(32, 'g')}) {
        Pad2Reading reading = before;
        std::string error;
        EXPECT_FALSE(parsePad2Choice(text, reading, error));
        EXPECT_EQ(reading, before);
        EXPECT_EQ(error, "ZRV_PAD2=" + text + " not understood (auto, off, joystick:<0..3>, guid:<32 hex>)");
    }
}

}  // namespace
}  // namespace zrvtest
