// SoundRecord.h: what the sound add-on's stand-in was asked, one line per call, for tests and the
// headless program to show. Read through the add-on's own exports (see StandInRecord.cpp).
#pragma once

#include <string>

void recordCall(const std::string &line);
