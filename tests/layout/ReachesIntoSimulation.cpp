// A module source reaching into the host's simulation: it must not compile.
#define STRICT
#include "Orbitersdk.h"
#include "host/Simulation.h"
