// The fixture of the flight and cockpit tests: one RUDERO vessel, made by the host from the built module
// in a fresh simulator folder.
#pragma once

#include "RuderoFixture.h"

namespace ruderotest
{

class RuderoVesselTest : public testsupport::RuderoFixture
{
};

} // namespace ruderotest
