// Identity census: every person the simulation holds, by name, function code, age, pulse and weight,
// read from what the world shows: the ships' saved blocks, the walkers' names and data points, and
// for a transfer carrier the person its receiving ship's block names or the transfer record on disk.
#pragma once

#include "SimFolder.h"
#include "host/Simulation.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace crewtest
{

struct Identity {
    std::string name, code;
    int age, pulse, weight;
    bool operator<(const Identity &o) const
    {
        return std::tie(name, code, age, pulse, weight) < std::tie(o.name, o.code, o.age, o.pulse, o.weight);
    }
    bool operator==(const Identity &o) const
    {
        return std::tie(name, code, age, pulse, weight) == std::tie(o.name, o.code, o.age, o.pulse, o.weight);
    }
};

std::ostream &operator<<(std::ostream &os, const Identity &p);

// Each person and how often the world holds them.
using Census = std::map<Identity, int>;

// A "code-name-age-pulse-weight" crew value (blanks in the name as "_") as the person it stands for.
Identity identityOfCrewValue(const std::string &value);
// Code and name of a person vessel as a ship reads them: "UMmu", one character, then the label
// "code-name" or the name alone; a vessel name without a label stands for the person itself.
void codeAndNameOfVessel(const std::string &vesselName, std::string &code, std::string &name);

// Everybody in the simulation. A ship is any vessel whose saved block has crew lines; a walker any
// vessel of the crew add-on's class; a carrier one whose name begins with "UMmuT". A carrier that
// no ship's block and no record on disk speaks for carries somebody nobody can name: that, and two
// carriers taking one record, goes into problems.
Census identityCensus(host::Simulation &sim, const testsupport::SimFolder &folder, std::string &problems);

} // namespace crewtest
