// Everything here is invented, but for the labels that the launcher itself knows cars by.
#include "disc/part_categories.h"
#include "save/summary/slot_facts.h"
#include "support/sample/sample_disc.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using enum CarBody;
using enum Drive;
using enum Sold;

// clang-format off
std::vector<DiscCar> cars() {
    // Shared by the rows below, so that a colour has the same name and value on every car that
    // lists it. With its empty name, black can be told only by its value or its place in a car's
    // list.
    const DiscColour red{"Ember Red", 0xD8322C}, blue{"Harbour Blue", 0x2F6FD0}, silver{"Frost Silver", 0xB9C0C8},
        white{"Chalk White", 0xE9E8E2}, yellow{"Saffron Yellow", 0xF2BE22}, green{"Fern Green", 0x2F9157},
        orange{"Apricot Orange", 0xF0822A}, teal{"Lagoon Teal", 0x1FA5A8}, plum{"Damson Pearl", 0x8449A8},
        slate{"Slate Grey", 0x6C7684}, sky{"Morning Sky", 0x7DB9E8}, wine{"Mulberry", 0x9A2544},
        black{"", 0x1A1A1A};  // the black prize colours have no name
    // Every car label that prizes() uses must have a row here. Most of the cars marked Never are
    // given by a prize row; tt_dtm_02 is the one that is neither sold nor a prize, so it stands
    // for a car that these tables offer no way to get. The order of a car's colours matters as
    // well, because prize rows refer to colours by number. model_t_tourer_15 and promenade_24 are
    // the only rows that set a picture form.
    return {
        // id, label, maker, model, year, price, body, drive, PS, torque, kg, colours, where it is sold
        {101, "pipit_13_02", "Hoshimi", "Pipit 1.3", 2002, 11'800, Hatchback, FF, 88, 1230, 940, {sky, white, red, yellow}, NewAndUsed},
        {102, "pipit_rs_03", "Hoshimi", "Pipit RS", 2003, 17'400, Hatchback, FF, 142, 1720, 1010, {yellow, blue, silver}, Never},
        {103, "kaze_roadster_97", "Hoshimi", "Kaze Roadster", 1997, 21'500, Roadster, FR, 150, 1750, 1020, {red, green, silver, white}, NewAndUsed},
        {104, "mazdaspeed_6_05", "Hoshimi", "Meridian Turbo", 2005, 32'600, Saloon, FourWheel, 272, 3870, 1560, {wine, silver, slate}, Never},
        {105, "_787b_91", "Hoshimi", "HP-7 Prototype", 1991, 3'500'000, Prototype, MR, 700, 6200, 830, {orange, black}, Used},
        {111, "raiden_gt_99", "Tessaro", "Raiden GT", 1999, 48'900, Coupe, FourWheel, 280, 4000, 1520, {blue, silver, white, plum}, NewAndUsed},
        {112, "skyline_2000gtb_67", "Tessaro", "Heron 2000", 1967, 28'000, Saloon, FR, 125, 1700, 1090, {white, sky}, Never},
        {113, "calsonic_skyline_gtr_gpa_93", "Tessaro", "Raiden Touring Car", 1993, 750'000, Touring, FourWheel, 550, 5000, 1260, {blue}, Never},
        {114, "r390_race_98", "Tessaro", "TX-9 Prototype", 1998, 2'250'000, Prototype, MR, 650, 7200, 1000, {red, black}, Used},
        {115, "r92cp_92", "Tessaro", "TX-2 Prototype", 1992, 3'500'000, Prototype, MR, 800, 8000, 900, {sky, black}, Used},
        {121, "lumen_20_01", "Okuda", "Lumen 2.0", 2001, 23'700, Saloon, FF, 165, 1990, 1310, {silver, teal, wine}, NewAndUsed},
        {122, "lumen_rally_03", "Okuda", "Lumen Rally", 2003, 36'200, Saloon, FourWheel, 276, 3900, 1400, {blue, white}, New},
        {123, "acura_dnx_02", "Okuda", "Twinspark Concept", 2002, 75'000, Coupe, FourWheel, 400, 4600, 1480, {teal}, Never},
        {124, "gt_one_race_exxon_99", "Okuda", "Arc One Prototype", 1999, 4'500'000, Prototype, MR, 610, 6630, 900, {white, black}, Used},
        {131, "haneul_coupe_01", "Daeryun", "Haneul Coupe", 2001, 18'900, Coupe, FF, 175, 2500, 1330, {green, red, silver}, NewAndUsed},
        {132, "haneul_cup_04", "Daeryun", "Haneul Cup Car", 2004, 42'000, Touring, FF, 260, 2900, 1080, {green, orange, white}, Never},
        {141, "mesa_v8_70", "Redfield", "Mesa V8", 1970, 39'000, Coupe, FR, 375, 6100, 1610, {orange, plum, yellow, white}, Used},
        {142, "viper_gtsr_00", "Redfield", "Sidewinder Concept", 2000, 150'000, Coupe, FR, 507, 6900, 1475, {red, silver}, Never},
        {143, "ford_gt_lm_sp2_04", "Redfield", "Canyon GT Race Car", 2004, 1'500'000, Touring, MR, 590, 7000, 1100, {sky}, Never},
        {144, "model_t_tourer_15", "Redfield", "Pioneer Tourer", 1915, 20'000, Vintage, FR, 20, 1150, 680, {slate}, Never, PictureForm::Placeholder},
        {151, "linnet_sprint_96", "Ashby Vale", "Linnet Sprint", 1996, 34'500, Roadster, MR, 122, 1690, 720, {green, yellow, silver}, NewAndUsed},
        {152, "regent_v12_03", "Ashby Vale", "Regent V12", 2003, 168'000, Coupe, FR, 460, 5530, 1790, {slate, green, wine}, New},
        {153, "xjr9_race_88", "Ashby Vale", "Merlin Prototype", 1988, 3'500'000, Prototype, MR, 750, 8440, 880, {plum}, Never},
        {161, "falke_gti_01", "Kronberg", "Falke Sport", 2001, 24'300, Hatchback, FF, 180, 2400, 1230, {red, slate, white, blue}, NewAndUsed},
        {162, "nuvolari_quattro_03", "Kronberg", "Adler Concept", 2003, 125'000, Coupe, FourWheel, 600, 7650, 1850, {silver}, Never},
        {163, "tt_dtm_02", "Kronberg", "Sperber Touring Car", 2002, 1'250'000, Touring, FR, 455, 5200, 1080, {yellow}, Never},
        {164, "mclaren_f1_gtr_long_97", "Kronberg", "Langheck Race Car", 1997, 2'000'000, Prototype, MR, 604, 7200, 915, {teal}, Never},
        {165, "motor_carriage_886", "Kronberg", "Motor Coach", 1886, 25'000, Vintage, MR, 1, 140, 290, {wine}, Never},
        {171, "cigale_16v_00", "Vaudrey", "Cigale 16V", 2000, 15'600, Hatchback, FF, 118, 1480, 980, {teal, yellow, white}, NewAndUsed},
        {172, "cigale_rallye_85", "Vaudrey", "Cigale Rallye", 1985, 46'000, Hatchback, FourWheel, 200, 2600, 1145, {white, slate, red}, Never},
        {173, "promenade_24", "Vaudrey", "Promenade", 1924, 30'000, Vintage, FR, 28, 900, 810, {blue}, Never, PictureForm::FourBit},
        {181, "brezza_spider_02", "Corvane", "Brezza Spider", 2002, 41'200, Roadster, FR, 218, 2750, 1290, {orange, red, sky}, New},
        {182, "strada_v10_04", "Corvane", "Strada V10", 2004, 212'000, Coupe, MR, 520, 5200, 1430, {yellow, red, white}, New},
        {191, "formula_zorvane_04", "Zorvane", "Formula ZR", 2004, 5'000'000, SingleSeater, MR, 904, 4100, 550,
         {red, blue, silver, white, yellow, green, orange, teal, plum, sky, black}, Never},
    };
}

// prizes() builds its "win" rows from these codes, so a code that is renamed here must be renamed
// there. Five events have no such row: rh_snow, jp_hoshimi, us_redfield, uk_ashby and de_kronberg.
// They stand for events that give no car.
std::vector<DiscEvent> events() {
    return {
        {"am_weekend", "Weekend Trophy", 3}, {"am_compact", "Compact Car Meeting", 3}, {"am_opentop", "Open-Top Sprint", 2},
        {"pr_club", "Club Masters", 5}, {"pr_turbo", "Boost Series", 3}, {"pr_classic", "Heritage Cup", 3},
        {"pr_supercar", "Supercar Showdown", 4}, {"pr_world", "World Tour", 6}, {"pr_touring", "Touring Car League", 4},
        {"ex_prototype", "Prototype Summit", 4}, {"ex_formula", "Formula ZR Season", 6},
        {"usr_muscle", "Big Block Brawl", 3}, {"usr_coast", "Coast to Coast", 4},
        {"eur_alpine", "Alpine Tour", 3}, {"eur_hatch", "Hot Hatch Derby", 3},
        {"jpr_island", "Island Championship", 4}, {"jpr_nineties", "Nineties Revival", 3},
        {"rh_gravel", "Gravel Run", 2}, {"rh_snow", "Snowline Rally", 2},
        {"en_lakeside", "Lakeside 4 Hours", 1}, {"en_midnight", "Midnight 1000 km", 1},
        {"it_corvane", "Corvane Owners' Day", 2}, {"jp_hoshimi", "Kaze One-Make Race", 3}, {"jp_tessaro", "Raiden Meeting", 3},
        {"kr_daeryun", "Haneul Cup", 2}, {"us_redfield", "Mesa Stampede", 2}, {"uk_ashby", "Linnet Trophy", 3},
        {"de_kronberg", "Falke Cup", 3}, {"fr_vaudrey", "Coupe Cigale", 2},
    };
}

// The order counts: licenceTexts() hands the courses out to the missions in turn, so adding or
// moving one renames missions. The list must not be empty, since its size is a divisor there. The
// "weeks" rows of prizes() refer to four of these codes.
std::vector<DiscCourse> courses() {
    return {
        {"lakeside", "Lakeside Park"}, {"harbour", "Harbour Street Circuit"}, {"pine_ridge", "Pine Ridge Raceway"},
        {"sunset_oval", "Sunset Oval"}, {"old_quarry", "Old Quarry"}, {"glacier_pass", "Glacier Pass"},
        {"vineyard", "Vineyard Road"}, {"proving_ground", "Proving Ground"},
    };
}

// What the last two columns hold depends on the third. For "car" they are a car's label and its
// colour, or "-" where none is given; for "course", a course code and the kind of course; for
// "paper", both are "-". The World Tour's row is an exception, with "ending" in the place of the
// colour.
std::vector<PrizeListRow> prizes() {
    // Takes the bare event code and adds the ending: win("am_weekend", "pipit_rs_03") gives the
    // row "win", "am_weekend_0000", "car", "pipit_rs_03", "-".
    const auto win = [](std::string event, std::string car, std::string colour = "-") {
        return PrizeListRow{"win", event + "_0000", "car", std::move(car), std::move(colour)};
    };
    // No colour number is greater than the count of colours that its car has in cars(): 3 of 3 for
    // cigale_rallye_85, 4 of 4 for raiden_gt_99 and 11 of 11 for formula_zorvane_04, so shortening
    // a list there can leave a number here without a colour. Four cars are given twice:
    // cigale_rallye_85, nuvolari_quattro_03, haneul_cup_04 and formula_zorvane_04. A label alone
    // therefore does not identify a row. The three mission ranges, 1 to 10, 11 to 24 and 25 to 34,
    // join without a gap and end at the last mission that licenceTexts() names.
    std::vector<PrizeListRow> rows{
        win("am_weekend", "pipit_rs_03"), win("am_compact", "cigale_rallye_85", "3"), win("am_opentop", "kaze_roadster_97"),
        win("pr_club", "mazdaspeed_6_05"), win("pr_turbo", "acura_dnx_02"), win("pr_classic", "skyline_2000gtb_67"),
        win("pr_supercar", "nuvolari_quattro_03"), win("pr_world", "ford_gt_lm_sp2_04", "ending"),
        win("pr_touring", "mclaren_f1_gtr_long_97"), win("ex_prototype", "r390_race_98", "1"), win("ex_formula", "_787b_91", "1"),
        win("usr_muscle", "mesa_v8_70"), win("usr_coast", "viper_gtsr_00"), win("eur_alpine", "brezza_spider_02", "2"),
        win("eur_hatch", "cigale_rallye_85"), win("jpr_island", "calsonic_skyline_gtr_gpa_93"), win("jpr_nineties", "r92cp_92", "1"),
        win("rh_gravel", "lumen_rally_03"), win("en_lakeside", "gt_one_race_exxon_99", "1"), win("en_midnight", "formula_zorvane_04"),
        win("it_corvane", "strada_v10_04"), win("jp_tessaro", "raiden_gt_99", "4"), win("kr_daeryun", "haneul_cup_04"),
        win("fr_vaudrey", "promenade_24"),
        {"license", "l0b", "car", "pipit_13_02", "-"}, {"all_silver", "l0b", "car", "cigale_16v_00", "-"},
        {"all_gold", "l0b", "car", "linnet_sprint_96", "-"}, {"all_gold", "l0a", "car", "haneul_cup_04", "2"},
        {"all_gold", "l0s", "car", "model_t_tourer_15", "-"},
        {"mission_1st", "1,10", "car", "falke_gti_01", "-"}, {"mission_1st", "11,24", "car", "motor_carriage_886", "-"},
        {"mission_1st", "25,34", "car", "regent_v12_03", "-"},
        {"achievement", "25", "car", "nuvolari_quattro_03", "-"}, {"achievement", "50", "car", "xjr9_race_88", "-"},
        {"achievement", "100", "car", "formula_zorvane_04", "11"},
        {"weeks", "2", "course", "old_quarry", "dirt"}, {"weeks", "6", "course", "vineyard", "road"},
        {"weeks", "20", "course", "glacier_pass", "dirt"}, {"weeks", "60", "course", "proving_ground", "circuit"},
    };
    // A paper row can share its first two columns with a car row above, as both are of the kind
    // "license"; the third column tells them apart.
    for (const std::string_view licence : kLicenceCodes) rows.push_back({"license", std::string(licence), "paper", "-", "-"});
    return rows;
}

// Several keys are tied to codes elsewhere in these tables. NeedLicense_ is followed by a licence
// code without its first letter, so "l0b" goes with NeedLicense_0b and "lib" with NeedLicense_ib.
// The place_ keys end in the kinds that the "weeks" rows of prizes() have in their last column:
// dirt, road and circuit.
TextSection menuTexts() {
    return {
        {"Beginner Hall", "Beginner Events"}, {"Professional Hall", "Professional Events"}, {"Extreme Hall", "Extreme Events"},
        {"American Race", "American Events"}, {"European Race", "European Events"}, {"Japanese Race", "Japanese Events"},
        {"Rally", "Rally Events"}, {"Endurance", "Endurance Events"}, {"License", "Licence School"}, {"Mission", "Missions"},
        {"you cannot play Extreme yet", "Opens once you have won the World Tour."},
        {"you cannot play Endurance yet", "Opens once a quarter of the game is complete."},
        {"Japanese Car", "Japan"}, {"Korean Car", "Korea"}, {"American Car", "United States"}, {"British Car", "Britain"},
        {"Germany Car", "Germany"}, {"French Car", "France"}, {"Italian Car", "Italy"},
        {"NeedLicense_0b", "B Licence required"}, {"NeedLicense_0a", "A Licence required"}, {"NeedLicense_ib", "IB Licence required"},
        {"NeedLicense_ia", "IA Licence required"}, {"NeedLicense_0s", "S Licence required"},
        {"place_dirt", "Dirt and snow courses"}, {"place_road", "Road courses"}, {"place_circuit", "Circuits"},
    };
}

// A hall has its title under the plain key and its description under the same key after "INFO|";
// the mission hall has a description only. The Race_ keys end like the codes of the one-make
// events: it_corvane goes with Race_corvane, and uk_ashby with Race_ashby, whose text is the
// maker's full name. A one-make event for another maker needs an entry here to match.
TextSection hallTexts() {
    return {
        {"BeginnerHall", "Beginner Events"}, {"INFO|BeginnerHall", "Short races for everyday cars."},
        {"ProfessionalHall", "Professional Events"}, {"INFO|ProfessionalHall", "Longer series against tuned cars."},
        {"ExtremeHall", "Extreme Events"}, {"INFO|ExtremeHall", "The fastest cars and the hardest rivals."},
        {"RaceAmerican", "American Events"}, {"INFO|RaceAmerican", "Races for cars built in America."},
        {"RaceEuropean", "European Events"}, {"INFO|RaceEuropean", "Races for cars built in Europe."},
        {"RaceJapanese", "Japanese Events"}, {"INFO|RaceJapanese", "Races for cars built in Japan."},
        {"RallyHall", "Rally Events"}, {"INFO|RallyHall", "One against one, on gravel and snow."},
        {"EnduranceHall", "Endurance Events"}, {"INFO|EnduranceHall", "Hours at the wheel, with pit stops."},
        {"INFO|MissionImpossibleHall", "One car, one task, one chance to pass."},
        {"INFO|Race_hoshimi", "Hoshimi"}, {"INFO|Race_tessaro", "Tessaro"}, {"INFO|Race_daeryun", "Daeryun"},
        {"INFO|Race_redfield", "Redfield"}, {"INFO|Race_ashby", "Ashby Vale"}, {"INFO|Race_kronberg", "Kronberg"},
        {"INFO|Race_vaudrey", "Vaudrey"}, {"INFO|Race_corvane", "Corvane"},
    };
}

// The keys repeat the first column of prizes(), except that an achievement adds its percentage
// from the second: the row "achievement", "25" goes with achievement_25. A new threshold there
// thus needs a text here. The mission text has two %d, one for each end of a range such as "1,10".
// The "weeks" rows have no text in this section.
TextSection prizeTexts() {
    return {
        {"win", "You have won every race of the %s. [NOTE] The car is in your garage."},
        {"license", "You have earned the %s."}, {"all_silver", "You have silver or better in every test of the %s."},
        {"all_gold", "You have gold in every test of the %s."}, {"mission_1st", "You have cleared missions %d to %d."},
        {"achievement_25", "You have completed a quarter of the game."}, {"achievement_50", "You have completed half of the game."},
        {"achievement_100", "You have completed the whole game."},
    };
}

// In the order of the keys of partCategoryNames().
constexpr std::string_view kPartNames[] = {
    "Racing brakes", "Brake balance controller", "Sports suspension", "Semi-racing suspension", "Racing suspension",
    "Works suspension", "Weight reduction 1", "Weight reduction 2", "Weight reduction 3", "Variable centre differential",
    "Close-ratio gearbox", "Very close-ratio gearbox", "Adjustable gearbox", "Engine tune 1", "Engine tune 2", "Engine tune 3",
    "Turbo kit 1", "Turbo kit 2", "Turbo kit 3", "Turbo kit 4", "Turbo kit 5", "Polished ports", "Balanced engine",
    "Larger displacement", "Racing chip", "Sports intercooler", "Racing intercooler", "Sports exhaust", "Semi-racing exhaust",
    "Racing exhaust", "Single-plate clutch", "Twin-plate clutch", "Triple-plate clutch", "Sports flywheel",
    "Semi-racing flywheel", "Racing flywheel", "Carbon driveshaft", "1-way differential", "1.5-way differential",
    "2-way differential", "Adjustable differential", "Active yaw differential", "Normal: economy", "Normal: comfort",
    "Normal: street", "Sports: hard", "Sports: medium", "Sports: soft", "Racing: super hard", "Racing: hard", "Racing: medium",
    "Racing: soft", "Racing: qualifying", "Dirt", "Snow", "Nitrous", "Supercharger",
};

// Every licence uses these same sixteen names, and the position gives the test's number: the first
// is test 1 and "Final lap" is test 16. Adding a name adds a test to each licence.
constexpr std::string_view kLessons[] = {
    "Starting and stopping", "Braking from speed", "A gentle bend", "A tight bend", "Following the pace car", "Linked bends",
    "The slalom", "A hairpin", "Braking into a corner", "Over a crest", "Loose gravel", "The chicane", "A wet corner",
    "Downhill braking", "A fast sweeper", "Final lap",
};
// clang-format on

TextSection partTexts() {
    // Doubles as the counter: its size is the number of names handed out so far.
    TextSection texts;
    for (const PartCategory& category : partCategoryNames()) {
        for (const std::string_view key : category.typeNames) {
            // The size is read before the new entry goes in, so the first key gets kPartNames[0],
            // "Racing brakes", and the second gets "Brake balance controller". Empty keys and keys
            // met before are skipped and use up no name; without that test, a repeated key would
            // still add nothing, as emplace leaves an existing entry alone. There may be at most
            // 57 different keys, the length of kPartNames. A key added in the middle needs its
            // name at the same place in that table, or all later parts take the name of their
            // neighbour.
            if (!key.empty() && !texts.contains(key)) texts.emplace(key, kPartNames[texts.size()]);
        }
    }
    return texts;
}

TextSection licenceTexts() {
    constexpr std::string_view kTasks[] = {"Overtake", "Slipstream", "Chase", "One lap"};
    constexpr std::string_view kBreaks[] = {"Cone garden", "Cone spiral", "Cone maze", "Cone bowling", "Cone finale"};
    // Kept in a local because courses() builds a new list at each call.
    const std::vector<DiscCourse> places = courses();
    // Number 0000 is the name of the licence itself, which is why the tests below start at 0001.
    TextSection texts{{"l0b0000", "B Licence"},
                      {"l0a0000", "A Licence"},
                      {"lib0000", "IB Licence"},
                      {"lia0000", "IA Licence"},
                      {"l0s0000", "S Licence"}};
    for (const std::string_view licence : kLicenceCodes) {
        // The number is padded to four digits: for "l0b", n = 0 gives l0b0001, "Starting and
        // stopping", and n = 15 gives l0b0016, "Final lap".
        for (std::size_t n = 0; n < std::size(kLessons); ++n) texts[format("%s%04zu", licence, n + 1)] = kLessons[n];
    }
    // Each task covers nine missions in a row, while the eight courses take turns. For n = 9, 9 /
    // 9 = 1 and 9 % 8 = 1, so l0m0010 is "Slipstream at Harbour Street Circuit". The last mission,
    // n = 33, uses task 3, the end of kTasks; beyond 36 missions a fifth task would be needed. The
    // count of 34 must agree with the mission ranges in prizes().
    for (std::size_t n = 0; n < 34; ++n)
        texts[format("l0m%04zu", n + 1)] = format("%s at %s", kTasks[n / 9], places[n % places.size()].name);
    for (std::size_t n = 0; n < std::size(kBreaks); ++n) texts[format("l0c%04zu", n + 1)] = kBreaks[n];
    return texts;
}

// Gathers the tables under their section names. The parts section takes its name from
// kPartNameSection and so follows that constant, while the other names are spelled out here.
TextSections texts() {
    return {{"ZRmodeProject::TopRoot", menuTexts()},
            {"ZRmodeProject::EventHallRoot", hallTexts()},
            {"ZRmodeProject::PresentRoot", prizeTexts()},
            {std::string(kPartNameSection), partTexts()},
            {"LicenseName", licenceTexts()},
            {"WheelName", {{"wheel_1", "Five-spoke alloys"}, {"wheel_2", "Forged mesh wheels"}}}};
}

}  // namespace

const DiscContents& sampleDiscContents() {
    // Built at the first call and shared from then on, so the references that sampleCar() returns
    // into its cars stay good between calls. Whoever needs other contents changes a copy, as
    // sampleExtraCarsPack() does when it adds the extra car.
    static const DiscContents contents{cars(), events(), courses(), prizes(), texts()};
    return contents;
}

// Kept apart from cars() because the plain disc must not have it: sampleCar() checks its label
// before it searches the disc, and sampleExtraCarsPack() adds it to a copy of the contents.
const DiscCar& sampleExtraCar() {
    // Body, drive and where it is sold are not named, so they have the defaults of DiscCar.
    // Designated initialisers must follow the order in which the members are declared.
    static const DiscCar car{.id = kExtraCarId,
                             .label = "reza_supra_01",
                             .maker = "Reza",
                             .model = "Tempest GT",
                             .year = 2001,
                             .price = 45'000,
                             .powerPs = 330,
                             .torque = 4400,
                             .weightKg = 1490,
                             .colours = {{"Dusk Violet", 0x7A55D6}, {"Chalk White", 0xE9E8E2}}};
    return car;
}

}  // namespace zrvtest
