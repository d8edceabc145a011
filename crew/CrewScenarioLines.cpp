// The roster's scenario lines: one "UMMUCREW code-name-age-pulse-weight" line per person, and a
// "UMMUTRANSFER carrier code-name-age-pulse-weight" line for a person a carrier brings to the ship.
#include "CrewRoster.h"
#include "CaseInsensitive.h"
#include "CrewLink.h"
#include "CrewText.h"
#include "PersonVessel.h"

#include <stdio.h>
#include <string.h>

namespace
{

constexpr const char CREW_LINE_KEY[] = "UMMUCREW";
const size_t CREW_LINE_KEY_LENGTH = sizeof(CREW_LINE_KEY) - 1;
// The person on the way keeps to the scenario they were saved in, whatever the transfer file on
// disk holds by the time it is loaded, or whether it is there at all.
constexpr const char AWAITED_LINE_KEY[] = "UMMUTRANSFER";
const size_t AWAITED_LINE_KEY_LENGTH = sizeof(AWAITED_LINE_KEY) - 1;
const size_t CREW_NUMBER_FIELD_MAX = 5; // characters of an age, pulse or weight field looked at
const int CREW_LINE_FIELDS = 5;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Before the value, control characters count as blanks: a kept line is saved without them, and
// must read back as the line that was read.
bool skippedBeforeValue(char c)
{
    return c != '\0' && ((unsigned char)c <= ' ' || c == 0x7F);
}

// The text after the key with its leading blanks skipped.
const char *valueOf(const char *line, size_t keyLength = CREW_LINE_KEY_LENGTH)
{
    const char *value = line + keyLength;
    while (skippedBeforeValue(*value))
        ++value;
    return value;
}

// Leading decimal digits, as far as they go; none gives 0.
int leadingNumber(const char *text, size_t length)
{
    int number = 0;
    for (size_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; i++)
        number = number * 10 + (text[i] - '0');
    return number;
}

void writeLine(FILEHANDLE scn, const char *value, const char *lineKey = CREW_LINE_KEY)
{
    char key[sizeof(AWAITED_LINE_KEY)];
    char text[CREW_LINE_VALUE_MAX + 1];
    copyCut(key, sizeof(key), lineKey, sizeof(key) - 1);
    copyCut(text, sizeof(text), value, CREW_LINE_VALUE_MAX);
    oapiWriteScenario_string(scn, key, text);
}

// "carrier code-name-age-pulse-weight" of the person a carrier brings, blanks in the name as "_".
void writeAwaitedLine(FILEHANDLE scn, CrewLink *entry)
{
    char carrier[CREW_ARRIVAL_NAME_SIZE];
    CrewExchangeRecord record;
    if (!entry || !entry->awaitedPerson(carrier, record)) return;
    const char *label = record.name + sizeof(PERSON_NAME_PREFIX) - 1;
    const char *dash = strchr(label, '-');
    const int codeLength = dash ? (int)(dash - label) : 0;
    const char *name = dash ? dash + 1 : label;
    char text[CREW_LINE_VALUE_MAX + 1];
    const int start = snprintf(text, sizeof(text), "%s ", carrier);
    snprintf(text + start, sizeof(text) - (size_t)start, "%.*s-%s-%i-%i-%i", codeLength, label, name,
             (int)record.age, (int)record.pulse, (int)record.weight);
    for (char *c = text + start; *c; ++c)
        if (*c == ' ') *c = '_';
    writeLine(scn, text, AWAITED_LINE_KEY);
}

} // namespace

int CrewRoster::saveCrewLines(FILEHANDLE scn) const
{
    if (!scn) return 0;
    if (!isReady() || count == 0) {
        keptLines.writeAll(scn, CREW_LINE_KEY);
        if (isReady()) writeAwaitedLine(scn, link());
        return keptLines.count() > 0 ? 1 : 0;
    }

    for (int slot = 0; slot < count; slot++) {
        const CrewMember &m = members[slot];
        char text[CREW_LINE_VALUE_MAX + 1];
        snprintf(text, sizeof(text), "%s-%s-%i-%i-%i", m.functionCode, m.name, (int)m.age, (int)m.pulse,
                 (int)m.weight);
        for (char *c = text; *c; ++c)
            if (*c == ' ') *c = '_';
        writeLine(scn, text);
    }
    keptLines.writeAll(scn, CREW_LINE_KEY);
    writeAwaitedLine(scn, link());
    return 1;
}

int CrewRoster::loadCrewLine(const char *line)
{
    if (!line) return 0;
    // Not taken, so that the vessel's own reading sees it too; but kept for the save.
    if (!isReady()) {
        keepCrewLine(line);
        return 0;
    }
    if (!vesselHandle) return 0;

    if (loadedLines == -1) {
        // The scenario's people replace those the vessel put aboard at creation.
        if (updateEmptyMass == 1)
            oapiSetEmptyMass(vesselHandle, oapiGetEmptyMass(vesselHandle) - totalWeight);
        memset(members, 0, sizeof(members));
        keptLines.clear();
        totalWeight = 0.0;
        loadedLines = 0;
        count = 0;
        publishSeats(maxSeats, true);
        if (CrewLink *entry = link()) entry->forgetAwaited();
    }
    if (hasPrefixIgnoringCase(line, AWAITED_LINE_KEY))
        return readAwaitedLine(valueOf(line, AWAITED_LINE_KEY_LENGTH));
    // A crew line that cannot come aboard (no seat left, or a value out of range) is not taken, but
    // it is held as read and saved again: the scenario keeps that person.
    if (count >= maxSeats) {
        keepCrewLine(line);
        return 0;
    }
    if (!hasPrefixIgnoringCase(line, CREW_LINE_KEY)) return 0;

    CrewMember &slot = members[count];
    if (!readCrewValue(valueOf(line), slot)) {
        memset(&slot, 0, sizeof(slot));
        keepCrewLine(line);
        return 0;
    }
    loadedLines += 1;
    publishSeats(maxSeats - (count + 1), false);
    changeEmptyMass(slot.weight);
    count += 1;
    totalWeight += slot.weight;
    return 1;
}

// Reads "code-name-age-pulse-weight" (the first blank-delimited token of value) into slot, field by
// field; 0 at the first field that fails its test.
int CrewRoster::readCrewValue(const char *value, CrewMember &slot) const
{
    char token[CREW_LINE_VALUE_MAX + 1];
    size_t length = 0;
    while (length < (size_t)CREW_LINE_VALUE_MAX && value[length] && !isBlank(value[length])) {
        token[length] = value[length];
        length++;
    }
    token[length] = '\0';

    // The fields between the "-" separators; a missing field is empty.
    const char *field[CREW_LINE_FIELDS];
    size_t fieldLength[CREW_LINE_FIELDS];
    const char *at = token;
    for (int i = 0; i < CREW_LINE_FIELDS; i++) {
        const char *dash = strchr(at, '-');
        field[i] = at;
        fieldLength[i] = dash ? (size_t)(dash - at) : strlen(at);
        at = dash ? dash + 1 : at + fieldLength[i];
    }

    // The first characters of the field that a code may hold, as addMember keeps them.
    copyFunctionCode(slot.functionCode, sizeof(slot.functionCode), field[0], fieldLength[0],
                     CREW_FUNCTION_MAX);

    copyCut(slot.name, sizeof(slot.name), field[1],
            fieldLength[1] < (size_t)CREW_NAME_MAX ? fieldLength[1] : (size_t)CREW_NAME_MAX);
    // Cleaning turns the line's "_" back into blanks, with everything else a name may not hold.
    for (char *c = slot.name; *c; ++c)
        if (!isAsciiAlnum(*c)) *c = ' ';
    if (!holdsLetterOrDigit(slot.name)) return 0;

    const size_t ageLength = fieldLength[2] < CREW_NUMBER_FIELD_MAX ? fieldLength[2] : CREW_NUMBER_FIELD_MAX;
    slot.age = leadingNumber(field[2], ageLength);
    if (slot.age < CREW_AGE_MIN || slot.age > CREW_AGE_MAX) return 0;

    const size_t pulseLength =
        fieldLength[3] < CREW_NUMBER_FIELD_MAX ? fieldLength[3] : CREW_NUMBER_FIELD_MAX;
    slot.pulse = leadingNumber(field[3], pulseLength);
    if (slot.pulse < CREW_PULSE_MIN || slot.pulse > CREW_PULSE_MAX) return 0;

    const size_t weightLength =
        fieldLength[4] < CREW_NUMBER_FIELD_MAX ? fieldLength[4] : CREW_NUMBER_FIELD_MAX;
    const int weight = leadingNumber(field[4], weightLength);
    slot.weight = weight;
    if (weight < CREW_WEIGHT_MIN || weight > CREW_WEIGHT_MAX) return 0;
    return 1;
}

// Crew lines the roster cannot take (the crew add-on missing, no seat, a bad value) are held as
// they came, so that saving writes them back.
int CrewRoster::keepCrewLine(const char *line)
{
    if (!hasPrefixIgnoringCase(line, CREW_LINE_KEY)) return 0;
    const char *value = valueOf(line);
    size_t length = boundedLength(value, CREW_LINE_VALUE_MAX);
    if (length > (size_t)CREW_LINE_VALUE_MAX) length = CREW_LINE_VALUE_MAX;
    return keptLines.keep(value, length) ? 1 : 0;
}

// "carrier code-name-age-pulse-weight": the link keeps the record of that carrier's person.
int CrewRoster::readAwaitedLine(const char *value)
{
    CrewLink *entry = link();
    if (!entry) return 0;
    char carrier[CREW_ARRIVAL_NAME_SIZE];
    size_t length = 0;
    while (value[length] && !isBlank(value[length]))
        length++;
    if (length >= sizeof(carrier) || strncmp(value, TRANSFER_PREFIX, sizeof(TRANSFER_PREFIX) - 1) != 0)
        return 0;
    copyCut(carrier, sizeof(carrier), value, length);
    const char *personValue = value + length;
    while (isBlank(*personValue))
        ++personValue;
    CrewMember person;
    memset(&person, 0, sizeof(person));
    if (!readCrewValue(personValue, person)) return 0;

    // As the sender labels a person: at most 4 characters of code and 25 of name always fit.
    char name[sizeof(PERSON_NAME_PREFIX) + CREW_FUNCTION_SIZE + CREW_NAME_SIZE];
    if (person.functionCode[0])
        snprintf(name, sizeof(name), "%s%s-%s", PERSON_NAME_PREFIX, person.functionCode, person.name);
    else
        snprintf(name, sizeof(name), "%s%s", PERSON_NAME_PREFIX, person.name);
    CrewExchangeRecord record;
    memset(&record, 0, sizeof(record));
    copyCut(record.name, sizeof(record.name), name, EXCHANGE_TEXT_MAX);
    record.age = person.age;
    record.pulse = person.pulse;
    record.weight = (int32_t)person.weight;
    record.handoverValue = handoverValue;
    entry->keepAwaited(record, carrier);
    return 1;
}
