// RuderoTest.h: the fixture of the vessel tests: a simulation with the RUDERO module.
#ifndef TESTS_VESSEL_RUDEROTEST_H
#define TESTS_VESSEL_RUDEROTEST_H

#include "RuderoFixture.h"

class RuderoTest : public testsupport::RuderoFixture
{
};

#endif // TESTS_VESSEL_RUDEROTEST_H
