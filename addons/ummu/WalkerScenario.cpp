// WalkerScenario.cpp: the walker's scenario lines, so that a saved walker comes back as the same person.
//
//   PERSON <age> <pulse> <weight> <handover value> <eject mark>
//   MESH <mesh name>
#include "Walker.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace
{

const char PERSON_KEY[] = "PERSON";
const char MESH_KEY[] = "MESH";
const int PERSON_FIELDS = 5;

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

// The text after key and its blanks when the line starts with key as a whole word; else null.
const char *valueOf(const char *line, const char *key)
{
    for (; *key; ++line, ++key)
        if (upperAscii(*line) != *key) return 0;
    if (*line != ' ' && *line != '\t') return 0;
    while (*line == ' ' || *line == '\t')
        ++line;
    return line;
}

// Reads the numbers in the line's order as far as they go; the rest keep their values.
void readPersonNumbers(const char *text, PersonData &person)
{
    int *fields[PERSON_FIELDS] = {&person.age, &person.pulse, &person.weight, &person.handoverValue,
                                  &person.ejectMark};
    for (int i = 0; i < PERSON_FIELDS; i++) {
        char *end;
        errno = 0;
        long value = strtol(text, &end, 10);
        if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return;
        *fields[i] = (int)value;
        text = end;
    }
    person.ejectMark = person.ejectMark == 1 ? 1 : 0;
}

} // namespace

void Walker::clbkSaveState(FILEHANDLE scn)
{
    SaveDefaultState(scn);
    char item[16];
    char value[80];
    snprintf(item, sizeof(item), "%s", PERSON_KEY);
    snprintf(value, sizeof(value), "%d %d %d %d %d", personData.age, personData.pulse, personData.weight,
             personData.handoverValue, personData.ejectMark);
    oapiWriteScenario_string(scn, item, value);
    snprintf(item, sizeof(item), "%s", MESH_KEY);
    snprintf(value, sizeof(value), "%s", personData.mesh);
    oapiWriteScenario_string(scn, item, value);
}

void Walker::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    leftShip = false; // a walker of a scenario was out before the scenario began
    char *line;
    while (oapiReadScenario_nextline(scn, line)) {
        const char *value;
        if ((value = valueOf(line, PERSON_KEY)) != 0)
            readPersonNumbers(value, personData);
        else if ((value = valueOf(line, MESH_KEY)) != 0)
            takeMeshWord(value, personData.mesh);
        else
            ParseScenarioLineEx(line, status);
    }
}
