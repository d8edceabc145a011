// RosterShip.h: a crew test ship whose roster lives in the test (or fuzz) program, standing in for
// the host record's own interface. Needs nothing of GoogleTest.
#pragma once

#include "CrewRoster.h"
#include "Orbitersdk.h"
#include "host/Vessel.h"

namespace crewtest
{

// Keeps a host record's own interface while a test object stands in for it, and puts it back.
struct RecordKeeper {
    explicit RecordKeeper(::Vessel &r) : record(r), iface(r.iface), callbacks(r.callbacks) {}
    ~RecordKeeper()
    {
        record.iface = iface;
        record.callbacks = callbacks;
    }
    ::Vessel &record;
    VESSEL *iface;
    VESSEL2 *callbacks;
};

// A CrewTestShip vessel taken over by the test: the host's interface lookups and saving reach this
// object, so the roster under test is linked, weighed and saved through the real host calls.
class RosterShip : private RecordKeeper, public VESSEL2
{
public:
    explicit RosterShip(::Vessel &r) : RecordKeeper(r), VESSEL2((OBJHANDLE)&r) {}
    ~RosterShip() { roster.releaseLink(); }
    void clbkSaveState(FILEHANDLE scn) override { roster.saveCrewLines(scn); }

    ::Vessel &host() { return record; }
    OBJHANDLE handle() { return (OBJHANDLE)&record; }
    CrewRoster roster{};
};

} // namespace crewtest
