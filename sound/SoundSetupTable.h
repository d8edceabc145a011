// The vessel's sound set-up as data: its ambient wave and the options it sets, in the order they are set.
#pragma once

#include <stdint.h>

// Relative to the simulator's folder, handed to the add-on unchanged.
constexpr char AMBIENT_WAVE_FILE[] = "Sound\\Vessel\\KELDAROUTPOST\\ambient.wav";
// The add-on's stock sound the ambient wave takes the place of.
constexpr int32_t AMBIENT_STOCK_SOUND = 15;

struct SoundOptionRow {
    int32_t option;
    int32_t value;
};

constexpr int SOUND_OPTION_STEPS = 8;
constexpr SoundOptionRow VESSEL_SOUND_OPTIONS[SOUND_OPTION_STEPS] = {
    {5, 0}, {6, 0}, {7, 1}, {1, 0}, {13, 1}, {14, 1}, {16, 0}, {17, 0},
};
