// A plain description of a game's cars, events and prizes, and the files of a disc that holds them.
#pragma once

#include "disc/car_catalogue.h"
#include "disc/game_text.h"
#include "disc/spec_code.h"
#include "support/disc/car_painter.h"
#include "support/disc/disc_image.h"

namespace zrvtest {

enum class Drive : std::uint8_t { FR, FF, FourWheel, MR };
enum class Sold { Never, New, Used, NewAndUsed };
enum class PictureForm { EightBit, FourBit, Placeholder, None };

struct DiscColour {
    std::string name;
    std::uint32_t rgb = 0;
};

// Dimensions and tyres follow from the body. Prototypes, touring cars and single-seaters are race cars.
struct DiscCar {
    std::uint32_t id = 0;
    std::string label;
    std::string maker;
    std::string model;
    int year = 2000;
    int price = 0;
    CarBody body = CarBody::Coupe;
    Drive drive = Drive::FR;
    int powerPs = 0;
    int torque = 0;  // hundredths of kgfm
    int weightKg = 0;
    std::vector<DiscColour> colours;  // the picture shows the first
    Sold sold = Sold::Never;
    PictureForm picture = PictureForm::EightBit;

    std::string displayName() const;  // "Strada '98"
    std::string fullName() const;     // "Corvane Strada '98"
    zrvsave::SpecCode colourList() const { return zrvsave::specCode(zrvsave::spec_table::kVariation, id + 5000); }
    bool isUsedCarOfWeek(int week) const;
};

// The races of the event "am_sunday" are "am_sunday_0001" and so on.
struct DiscEvent {
    std::string id;
    std::string name;
    int races = 1;
};

struct DiscCourse {
    std::string label;
    std::string name;
};

struct DiscContents {
    std::vector<DiscCar> cars;  // by ascending id
    std::vector<DiscEvent> events;
    std::vector<DiscCourse> courses;
    std::vector<PrizeListRow> prizes;
    TextSections texts;  // besides the names of the makers, events and courses

    // In the order of the race indexes: the events' races, 16 tests for each licence, 34 missions, 5 coffee breaks.
    std::vector<std::string> raceLabels() const;
    // These throw for a label that is not there.
    int raceIndex(std::string_view label) const;
    zrvsave::SpecCode courseCode(std::string_view label) const;
};

inline constexpr std::string_view kLicenceCodes[] = {"l0b", "l0a", "lib", "lia", "l0s"};

// Every disc has one part of each type of partCategoryNames(), and the wheels "wheel_0" to "wheel_2".
constexpr zrvsave::SpecCode partCode(std::uint32_t table, std::uint32_t type) {
    return zrvsave::specCode(table, type + 1);
}

VolumeFiles volumeFilesOf(const DiscContents& contents);

}  // namespace zrvtest
