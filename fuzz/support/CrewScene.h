// CrewScene.h: the scene the crew targets start from, two docked RUDEROs with one person aboard each
// (one free seat each), and the checks every crew target ends with.
#pragma once

#include "FuzzSim.h"

namespace fuzz
{

extern const char *const CREW_SHIPS[2]; // "R1", "R2"

// Loads the scene afresh, without exchange files left from the input before.
void loadCrewScene(host::Simulation &sim, bool docked = true);

::Vessel &ship(host::Simulation &sim, const char *name);
int pressKey(host::Simulation &sim, ::Vessel &vessel, DWORD key);
// A walker of the crew add-on's class, made as a scenario makes one (no record of its own).
::Vessel *makeWalker(host::Simulation &sim, const std::string &name, const std::string &personLine);
// Enough steps for every ship's arrival scan.
void letArrivalsIn(host::Simulation &sim);

// The people now, from the scenario as saving writes it and the transfer record on disk.
Census censusNow(host::Simulation &sim, std::string &problems);
int headCount(const Census &census);

// Each RUDERO's free seats as its airlock point publishes them: what it holds, seen from outside.
std::string seatsOfShips(host::Simulation &sim);

// Saving, loading what was saved and saving again: it loads, the second text is the first, the
// same people are where they were and every ship holds as many as before; returns the census.
Census expectSaveLoadFixedPoint(host::Simulation &sim);

} // namespace fuzz
