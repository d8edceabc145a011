// The exchange record's byte layout and its two files.
#include "ExchangeRecord.h"

#include <stdio.h>
#include <string.h>

CrewExchangeRecord exchangeRecord;
char chosenEvaMesh[CHOSEN_EVA_MESH_SIZE];

namespace
{

void putInt32(unsigned char *at, int32_t value)
{
    const uint32_t bits = (uint32_t)value;
    at[0] = (unsigned char)(bits & 0xFF);
    at[1] = (unsigned char)((bits >> 8) & 0xFF);
    at[2] = (unsigned char)((bits >> 16) & 0xFF);
    at[3] = (unsigned char)((bits >> 24) & 0xFF);
}

int32_t getInt32(const unsigned char *at)
{
    const uint32_t bits =
        (uint32_t)at[0] | ((uint32_t)at[1] << 8) | ((uint32_t)at[2] << 16) | ((uint32_t)at[3] << 24);
    return (int32_t)bits;
}

// At most EXCHANGE_TEXT_MAX characters and the zero byte; the rest of the field is zero too, so
// that no earlier content travels in the file.
void putText(unsigned char *at, const char *text)
{
    memset(at, 0, EXCHANGE_TEXT_SIZE);
    for (int i = 0; i < EXCHANGE_TEXT_MAX && text[i]; i++)
        at[i] = (unsigned char)text[i];
}

void getText(char *field, const unsigned char *at)
{
    int n = 0;
    for (; n < EXCHANGE_TEXT_SIZE - 1 && at[n]; n++)
        field[n] = (char)at[n];
    memset(field + n, 0, (size_t)(EXCHANGE_TEXT_SIZE - n));
}

} // namespace

void encodeExchangeRecord(const CrewExchangeRecord &record, unsigned char bytes[EXCHANGE_RECORD_SIZE])
{
    char name[EXCHANGE_TEXT_SIZE], mesh[EXCHANGE_TEXT_SIZE];
    // The record's own fields may lack a zero byte; they are read as far as they go.
    memcpy(name, record.name, sizeof(name));
    memcpy(mesh, record.mesh, sizeof(mesh));
    name[EXCHANGE_TEXT_SIZE - 1] = '\0';
    mesh[EXCHANGE_TEXT_SIZE - 1] = '\0';
    putText(bytes + EXCHANGE_NAME_OFFSET, name);
    putText(bytes + EXCHANGE_MESH_OFFSET, mesh);
    putInt32(bytes + EXCHANGE_AGE_OFFSET, record.age);
    putInt32(bytes + EXCHANGE_PULSE_OFFSET, record.pulse);
    putInt32(bytes + EXCHANGE_HANDOVER_OFFSET, record.handoverValue);
    putInt32(bytes + EXCHANGE_WEIGHT_OFFSET, record.weight);
    putInt32(bytes + EXCHANGE_RESERVED_OFFSET, record.reserved);
    putInt32(bytes + EXCHANGE_EJECT_MARK_OFFSET, record.ejectMark);
}

void decodeExchangeRecord(const unsigned char bytes[EXCHANGE_RECORD_SIZE], CrewExchangeRecord &record)
{
    getText(record.name, bytes + EXCHANGE_NAME_OFFSET);
    getText(record.mesh, bytes + EXCHANGE_MESH_OFFSET);
    record.age = getInt32(bytes + EXCHANGE_AGE_OFFSET);
    record.pulse = getInt32(bytes + EXCHANGE_PULSE_OFFSET);
    record.handoverValue = getInt32(bytes + EXCHANGE_HANDOVER_OFFSET);
    record.weight = getInt32(bytes + EXCHANGE_WEIGHT_OFFSET);
    record.reserved = getInt32(bytes + EXCHANGE_RESERVED_OFFSET);
    record.ejectMark = getInt32(bytes + EXCHANGE_EJECT_MARK_OFFSET);
}

bool writeExchangeFile(const char *fileName)
{
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    encodeExchangeRecord(exchangeRecord, bytes);
    FILE *file = fopen(fileName, "wb");
    if (!file) return false;
    const bool written = fwrite(bytes, 1, sizeof(bytes), file) == sizeof(bytes);
    // A record is complete on disk only once the file is closed.
    const bool closed = fclose(file) == 0;
    return written && closed;
}

bool readExchangeFile(const char *fileName)
{
    FILE *file = fopen(fileName, "rb");
    if (!file) return false;
    unsigned char bytes[EXCHANGE_RECORD_SIZE];
    const bool whole = fread(bytes, 1, sizeof(bytes), file) == sizeof(bytes);
    fclose(file);
    if (!whole) return false;
    decodeExchangeRecord(bytes, exchangeRecord);
    return true;
}
