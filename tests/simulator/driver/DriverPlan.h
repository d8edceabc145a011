// DriverPlan.h: what a driver's scenario lines ask for, in tables of fixed size filled at load, so that
// the steps allocate nothing.
#pragma once

#include <windows.h>

namespace driver
{

constexpr int NAME_SIZE = 64;        // vessel names and event types, with their zero byte
constexpr int EVENT_TEXT_SIZE = 256; // an event's text, with its zero byte
constexpr int MAX_KEYS = 64;
constexpr int MAX_EVENTS = 64;
constexpr int MAX_TIMED = MAX_KEYS + MAX_EVENTS;
constexpr int MAX_TRACES = 16;
constexpr int MAX_TRACED_ANIMATIONS = 64;
constexpr int MAX_REFUSALS = 16; // refused lines kept for the trace, which opens at the first step
constexpr int REFUSAL_SIZE = 400;

// Modifier keys held with a KEY line's key.
constexpr int HOLD_SHIFT = 1;
constexpr int HOLD_CTRL = 2;
constexpr int HOLD_ALT = 4;

// A step whose time lies this close below a due time counts as at it: the simulated time is a sum of
// steps, which rarely lands exactly on a time written with a few decimals.
constexpr double DUE_MARGIN = 1e-6; // [s]

// When something that repeats is due next: every period from the session's start, or every step
// for a period of 0.
struct Schedule {
    double period; // [s]
    double next;   // [s]
};

struct TimedAction {
    enum Kind { KEY, EVENT } kind;
    double time; // [s] simulated, since the session started
    char vessel[NAME_SIZE];
    DWORD key;     // KEY
    int modifiers; // KEY: HOLD_ bits
    char eventType[NAME_SIZE];
    char eventText[EVENT_TEXT_SIZE];
};

struct TraceRequest {
    Schedule schedule;
    char vessel[NAME_SIZE];
    int animations; // how many animations, from 0 on, the vessel has
};

struct DriverPlan {
    // Keys and events in the order they act: by time, lines of the same time in their order.
    TimedAction timed[MAX_TIMED];
    int timedCount;
    int keyCount, eventCount;
    int nextTimed; // the first one not done yet

    TraceRequest traces[MAX_TRACES];
    int traceCount;

    bool census;
    Schedule censusSchedule;

    char refusals[MAX_REFUSALS][REFUSAL_SIZE];
    int refusalCount;
    int refusalsLost; // beyond the table: counted, not kept
};

void clearPlan(DriverPlan &plan);

// Reads one of the driver's own lines into the plan. False when the line is none of the driver's
// (the caller hands it to the simulator); a line of the driver's that is refused is true, with the
// reason kept among the plan's refusals.
bool readDriverLine(const char *line, DriverPlan &plan);

// Whether a schedule is due at simulated time simt; when it is, it moves on to its next time.
bool dueNow(Schedule &schedule, double simt);

} // namespace driver
