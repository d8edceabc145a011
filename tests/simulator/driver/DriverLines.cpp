// DriverLines.cpp: reading the driver's scenario lines (TRACE, KEY, EVENT, CENSUS) into its plan, and
// saying why a line is refused.
#include "DriverPlan.h"
#include "DriverKeys.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace driver
{

namespace
{

// Parses scenario lines into a DriverPlan and later tells when its periodic entries are due.
// readDriverLine picks a reader by keyword and hands it the words without the comment, plus the
// whole line for messages. A reader makes its checks before it changes any entry of the plan, so a
// refused line leaves only a refusal behind. Keys and events share one list kept in time order by
// insertTimed, while traces and the census carry a Schedule that dueNow advances. The plan's
// counts index its arrays and must start at zero, as clearPlan leaves them.
constexpr int LINE_SIZE = 512;             // a line's words after its keyword, with the zero
constexpr int WORD_SIZE = EVENT_TEXT_SIZE; // longer words are refused

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Stops at the terminating zero, which is no blank, so the result may point to an empty string.
const char *skipBlanks(const char *p)
{
    while (isBlank(*p))
        ++p;
    return p;
}

// The next word of p into word (size bytes with the zero). False when there is none; a word too long
// for it is cut and reported through tooLong.
bool takeWord(const char *&p, char *word, int size, bool &tooLong)
{
    // p moves on even when no word is left, and past the whole of a word that was cut, so the next
    // call starts at the following word. tooLong is set but never cleared here, which lets one
    // flag cover several calls.
    p = skipBlanks(p);
    if (!*p) return false;
    int n = 0;
    // One byte is kept for the zero: with a size of 256, a word of 255 characters fits and one of
    // 256 sets tooLong.
    for (; *p && !isBlank(*p); ++p)
        if (n < size - 1)
            word[n++] = *p;
        else
            tooLong = true;
    word[n] = 0;
    return true;
}

// A number of seconds, 0 or more, written as the whole word.
bool readSeconds(const char *word, double &seconds)
{
    char *end;
    double value = strtod(word, &end);
    // strtod also reads "inf" and "nan", and overflows to infinity; value - value is then not 0,
    // so they are refused. A leftover such as the "s" of "5s" fails the *end test.
    if (end == word || *end || !(value - value == 0) || value < 0) return false;
    seconds = value;
    return true;
}

void refuse(DriverPlan &plan, const char *line, const char *why)
{
    // Once the list is full, further refusals are only counted.
    if (plan.refusalCount == MAX_REFUSALS) {
        plan.refusalsLost++;
        return;
    }
    // The line as given, without the blanks around it.
    const char *start = skipBlanks(line);
    // The length is an int because "%.*s" takes its precision as one.
    int length = (int)strlen(start);
    while (length > 0 && isBlank(start[length - 1]))
        length--;
    // snprintf cuts the message to REFUSAL_SIZE, so a long line cannot overrun its slot.
    snprintf(plan.refusals[plan.refusalCount++], REFUSAL_SIZE, "\"%.*s\": %s", length, start, why);
}

// Places a key or event among the others by its time, after those of the same time.
TimedAction *insertTimed(DriverPlan &plan, double time)
{
    // Searches from the end. With times 5, 10, 10 in the list, a new 10 goes to index 3, behind
    // its equals, and a new 7 to index 1. There is no check for room here: the callers test
    // keyCount or eventCount before they call.
    int at = plan.timedCount;
    while (at > 0 && plan.timed[at - 1].time > time)
        at--;
    // The two ranges overlap, which memmove allows and memcpy does not. The move also means that a
    // pointer returned earlier may now show another action.
    memmove(&plan.timed[at + 1], &plan.timed[at], (size_t)(plan.timedCount - at) * sizeof(TimedAction));
    plan.timedCount++;
    TimedAction *action = &plan.timed[at];
    // The slot may still hold the action that was just moved up, so it is cleared before the
    // caller fills in its fields.
    memset(action, 0, sizeof(*action));
    action->time = time;
    return action;
}

const char TRACE_USAGE[] = "expected TRACE <period s> <vessel> <animation count>";
const char KEY_USAGE[] = "expected KEY <simt> <vessel> <key> [SHIFT] [CTRL] [ALT]";
const char EVENT_USAGE[] = "expected EVENT <simt> <vessel> <event type> <event text...>";
const char CENSUS_USAGE[] = "expected CENSUS <period s>";
const char WORD_TOO_LONG[] = "a word of 256 characters or more";
const char NAME_TOO_LONG[] = "a vessel name or event type of 64 characters or more";

// The last takeWord of the condition must fail: a fourth word makes the line a usage error.
void readTrace(const char *line, const char *p, DriverPlan &plan)
{
    char period[WORD_SIZE], vessel[WORD_SIZE], count[WORD_SIZE], extra[WORD_SIZE];
    bool tooLong = false;
    if (!takeWord(p, period, WORD_SIZE, tooLong) || !takeWord(p, vessel, WORD_SIZE, tooLong) ||
        !takeWord(p, count, WORD_SIZE, tooLong) || takeWord(p, extra, WORD_SIZE, tooLong))
        return refuse(plan, line, TRACE_USAGE);
    // Cut words are refused before any of them is read as a number or name.
    if (tooLong) return refuse(plan, line, WORD_TOO_LONG);
    double seconds;
    if (!readSeconds(period, seconds))
        return refuse(plan, line, "the period is not a number of seconds, 0 or more");
    // This check is what makes the strcpy into the NAME_SIZE field below fit.
    if (strlen(vessel) >= (size_t)NAME_SIZE) return refuse(plan, line, NAME_TOO_LONG);
    char *end;
    // On overflow strtol returns the largest or smallest long, which the range test then refuses.
    long animations = strtol(count, &end, 10);
    if (end == count || *end || animations < 0 || animations > MAX_TRACED_ANIMATIONS)
        return refuse(plan, line, "the animation count is not a whole number from 0 to 64");
    // The limit is tested last, so a malformed line is refused for its own mistake even when the
    // plan is full.
    if (plan.traceCount == MAX_TRACES) return refuse(plan, line, "more than 16 TRACE lines");
    TraceRequest &trace = plan.traces[plan.traceCount++];
    trace.schedule.period = seconds;
    // A next time of 0 makes the first trace due at the start rather than one period later.
    trace.schedule.next = 0;
    strcpy(trace.vessel, vessel);
    trace.animations = (int)animations;
}

void readKey(const char *line, const char *p, DriverPlan &plan)
{
    char time[WORD_SIZE], vessel[WORD_SIZE], key[WORD_SIZE], word[WORD_SIZE];
    bool tooLong = false;
    if (!takeWord(p, time, WORD_SIZE, tooLong) || !takeWord(p, vessel, WORD_SIZE, tooLong) ||
        !takeWord(p, key, WORD_SIZE, tooLong))
        return refuse(plan, line, KEY_USAGE);
    if (tooLong) return refuse(plan, line, WORD_TOO_LONG);
    double seconds;
    if (!readSeconds(time, seconds))
        return refuse(plan, line, "the time is not a number of seconds, 0 or more");
    if (strlen(vessel) >= (size_t)NAME_SIZE) return refuse(plan, line, NAME_TOO_LONG);
    DWORD code;
    if (!keyByName(key, code))
        return refuse(plan, line, "unknown key (a letter, a digit, an OAPI_KEY_ name or 0xNN)");
    // Modifiers may come in any order, and one given twice changes nothing, since the bits are
    // or-ed together.
    int modifiers = 0;
    while (takeWord(p, word, WORD_SIZE, tooLong)) {
        int modifier = modifierByName(word);
        if (!modifier) return refuse(plan, line, "unknown modifier (SHIFT, CTRL or ALT)");
        modifiers |= modifier;
    }
    if (tooLong) return refuse(plan, line, WORD_TOO_LONG);
    if (plan.keyCount == MAX_KEYS) return refuse(plan, line, "more than 64 KEY lines");
    // Keys have a count of their own beside timedCount, so that events do not use up the limit for
    // keys.
    plan.keyCount++;
    TimedAction *action = insertTimed(plan, seconds);
    action->kind = TimedAction::KEY;
    strcpy(action->vessel, vessel);
    action->key = code;
    action->modifiers = modifiers;
}

void readEvent(const char *line, const char *p, DriverPlan &plan)
{
    char time[WORD_SIZE], vessel[WORD_SIZE], type[WORD_SIZE];
    bool tooLong = false;
    if (!takeWord(p, time, WORD_SIZE, tooLong) || !takeWord(p, vessel, WORD_SIZE, tooLong) ||
        !takeWord(p, type, WORD_SIZE, tooLong))
        return refuse(plan, line, EVENT_USAGE);
    if (tooLong) return refuse(plan, line, WORD_TOO_LONG);
    double seconds;
    if (!readSeconds(time, seconds))
        return refuse(plan, line, "the time is not a number of seconds, 0 or more");
    // Both words go into NAME_SIZE fields by strcpy, so both must leave room for the zero.
    if (strlen(vessel) >= (size_t)NAME_SIZE || strlen(type) >= (size_t)NAME_SIZE)
        return refuse(plan, line, NAME_TOO_LONG);
    // The text is the rest of the line, blanks inside it kept.
    const char *text = skipBlanks(p);
    // Only the end is trimmed: "  GEAR  DOWN  " becomes "GEAR  DOWN". A line with nothing after
    // its type gives an empty text.
    size_t length = strlen(text);
    while (length > 0 && isBlank(text[length - 1]))
        length--;
    if (length >= (size_t)EVENT_TEXT_SIZE)
        return refuse(plan, line, "an event text of 256 characters or more");
    if (plan.eventCount == MAX_EVENTS) return refuse(plan, line, "more than 64 EVENT lines");
    plan.eventCount++;
    TimedAction *action = insertTimed(plan, seconds);
    action->kind = TimedAction::EVENT;
    strcpy(action->vessel, vessel);
    strcpy(action->eventType, type);
    // Copied by length because text still has its trailing blanks; the zero is added after it.
    memcpy(action->eventText, text, length);
    action->eventText[length] = 0;
}

void readCensus(const char *line, const char *p, DriverPlan &plan)
{
    char period[WORD_SIZE], extra[WORD_SIZE];
    bool tooLong = false;
    if (!takeWord(p, period, WORD_SIZE, tooLong) || takeWord(p, extra, WORD_SIZE, tooLong))
        return refuse(plan, line, CENSUS_USAGE);
    if (tooLong) return refuse(plan, line, WORD_TOO_LONG);
    double seconds;
    if (!readSeconds(period, seconds))
        return refuse(plan, line, "the period is not a number of seconds, 0 or more");
    // The first census stays in force, with its period unchanged.
    if (plan.census) return refuse(plan, line, "a second CENSUS line");
    plan.census = true;
    plan.censusSchedule.period = seconds;
    plan.censusSchedule.next = 0;
}

} // namespace

void clearPlan(DriverPlan &plan)
{
    // Zero bytes stand for no entries, no refusals and no census. This holds only while DriverPlan
    // is plain data.
    memset(&plan, 0, sizeof(plan));
}

// False means that the line is blank or has another keyword, and the plan is untouched. A refused
// line still returns true, as it was meant for the driver.
bool readDriverLine(const char *line, DriverPlan &plan)
{
    const char *p = line;
    char keyword[WORD_SIZE];
    bool tooLong = false;
    // A keyword that was cut has 255 characters and matches none of the four, so tooLong needs no
    // test here.
    if (!takeWord(p, keyword, WORD_SIZE, tooLong)) return false;
    void (*reader)(const char *, const char *, DriverPlan &) = 0;
    if (sameNoCase(keyword, "TRACE"))
        reader = readTrace;
    else if (sameNoCase(keyword, "KEY"))
        reader = readKey;
    else if (sameNoCase(keyword, "EVENT"))
        reader = readEvent;
    else if (sameNoCase(keyword, "CENSUS"))
        reader = readCensus;
    else
        return false;
    // A ';' starts a comment, as in the simulator's own files.
    char text[LINE_SIZE];
    // The search starts after the keyword, and only what stands before the ';' counts towards the
    // length limit.
    const char *comment = strchr(p, ';');
    size_t length = comment ? (size_t)(comment - p) : strlen(p);
    if (length >= sizeof(text)) {
        refuse(plan, line, "a line of 512 characters or more");
        return true;
    }
    // The reader gets a copy that ends where the comment starts, since takeWord runs up to a zero.
    memcpy(text, p, length);
    text[length] = 0;
    reader(line, text, plan);
    return true;
}

// Answers whether the entry is due and, if so, moves it on, so ask once per step. With a period of
// 2 and simt 5.1, floor(2.55) + 1 is 3 and the next time is 6: periods skipped by a long step give
// one answer, not several. With a period of 0 next does not move, so the entry is due at every
// call.
bool dueNow(Schedule &schedule, double simt)
{
    // The margin lets a step that falls short of the due time by a rounding error still count.
    if (simt + DUE_MARGIN < schedule.next) return false;
    // The next time is a whole number of periods from the start, so that the times do not drift.
    if (schedule.period > 0)
        schedule.next = (floor((simt + DUE_MARGIN) / schedule.period) + 1) * schedule.period;
    return true;
}

} // namespace driver
