// A module source reaching into the host's flight model: it must not compile.
#define STRICT
#include "Orbitersdk.h"
#include "host/flight/GroundContact.h"
