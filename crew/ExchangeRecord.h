// CrewExchangeRecord: the 104-byte record of a person who leaves a ship, as the two exchange files
// carry it to the crew add-on ("config\UMmutmp.cfg") and to a docked ship ("config\UMmutmpT.cfg").
#pragma once

#include <stdint.h>

const int EXCHANGE_RECORD_SIZE = 104;
const int EXCHANGE_TEXT_SIZE = 40; // name and mesh fields, text ended by a zero byte
const int EXCHANGE_TEXT_MAX = 38;  // characters written into a text field

// Field offsets in the file; integers are 32-bit little-endian, there is no header.
const int EXCHANGE_NAME_OFFSET = 0;
const int EXCHANGE_MESH_OFFSET = 40;
const int EXCHANGE_AGE_OFFSET = 80;
const int EXCHANGE_PULSE_OFFSET = 84;
const int EXCHANGE_HANDOVER_OFFSET = 88;
const int EXCHANGE_WEIGHT_OFFSET = 92;
const int EXCHANGE_RESERVED_OFFSET = 96;
const int EXCHANGE_EJECT_MARK_OFFSET = 100;

// Read by the crew add-on when it builds a person vessel; stays on disk afterwards.
constexpr const char CREW_EXCHANGE_FILE[] = "config\\UMmutmp.cfg";
// From a ship that transfers a person to the docked ship that takes them aboard, which removes it.
constexpr const char CREW_TRANSFER_FILE[] = "config\\UMmutmpT.cfg";

struct CrewExchangeRecord {
    char name[EXCHANGE_TEXT_SIZE]; // "UMmu_" and the person's label
    char mesh[EXCHANGE_TEXT_SIZE];
    int32_t age;
    int32_t pulse;
    int32_t handoverValue;
    int32_t weight; // [kg]
    int32_t reserved;
    int32_t ejectMark; // 1 for an ejection
};

// Module-wide: every write and read of an exchange file goes through it, so a field an operation
// does not set keeps what it held before.
extern CrewExchangeRecord exchangeRecord;

// The mesh chosen for the person now leaving (at most 199 characters).
const int CHOSEN_EVA_MESH_SIZE = 200;
extern char chosenEvaMesh[CHOSEN_EVA_MESH_SIZE];

// The record's bytes as the files hold them, field by field; the layout of the struct in memory
// plays no part. A text field is cut to fit with its zero byte.
void encodeExchangeRecord(const CrewExchangeRecord &record, unsigned char bytes[EXCHANGE_RECORD_SIZE]);
// The record from its file bytes. Text fields end at their zero byte, or at the field's end.
void decodeExchangeRecord(const unsigned char bytes[EXCHANGE_RECORD_SIZE], CrewExchangeRecord &record);

// Writes exchangeRecord to the file, replacing an earlier one. False when the file cannot be
// written whole; then no person may leave on the strength of it.
bool writeExchangeFile(const char *fileName);
// Reads a whole record from the file into exchangeRecord. False, and exchangeRecord unchanged,
// when the file is missing or shorter than a record.
bool readExchangeFile(const char *fileName);
