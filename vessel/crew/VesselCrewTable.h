// The RUDERO's own crew settings: its airlock, where people step out, its seats and default people.
#pragma once

namespace vesselcrew
{

struct AirlockBox {
    int open;
    float xmin, xmax, ymin, ymax, zmin, zmax; // [m] in the vessel's frame
};

// Beside the left of the cockpit, open for good: no key of this vessel closes it.
constexpr AirlockBox AIRLOCK = {1, -7.0f, -1.0f, -5.0f, 3.0f, -10.0f, 0.0f};

struct Placement {
    double x, y, z;
};
constexpr Placement EVA_POSITION = {-3.5, 0.124, -2.76}; // [m]
constexpr Placement EVA_ROTATION = {0.0, -1.5, 0.0};     // [rad] about x, y and z

const int SEATS = 2;

struct CrewOffer {
    const char *name;
    int age;    // [years]
    int pulse;  // [beats per minute]
    int weight; // [kg]
    const char *functionCode;
};

// Offered in this order at creation; the seats take the first two.
constexpr CrewOffer DEFAULT_CREW[] = {
    {"Oren Talby", 41, 65, 74, "99M"},    {"Milo Venner", 27, 67, 55, "99"},
    {"Tomas Brevick", 25, 70, 45, "99P"}, {"Enzo Varrick", 45, 70, 45, "99D"},
    {"Ansel Dray", 45, 70, 45, "99T"},    {"Oren Kessel", 45, 70, 45, "99R"},
    {"Ansel Marek", 45, 70, 45, "99T"},   {"Oren Brevick", 45, 70, 45, "99R"},
};

constexpr const char WELCOME_TEXT[] =
    "Welcome aboard ! E=EVA 1,2=select UMmu D=Open/Close airlock S=info M=add crew";

// The name the add-on warning shows.
constexpr const char WARNING_CLASS_NAME[] = "RUDERO";

} // namespace vesselcrew
