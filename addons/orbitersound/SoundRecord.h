// SoundRecord.h: what the sound add-on's stand-in was asked, one line per call, for tests and the
// headless program to show. Read through the add-on's own exports (see StandInRecord.cpp).
#pragma once

// Appends a copy of the line. Its storage is fixed, so a run that makes very many calls keeps the first
// ones and ends the record with a line saying that the rest were not kept.
void recordCall(const char *line);
