// RecordBytes.cpp: the record layout written out by hand, independent of the walker's reader.
#include "RecordBytes.h"

namespace
{

// Builds a record by appending two text fields and six integers. Nothing stores an offset: the
// order of the calls in encodeRecord alone puts the mesh at byte 40, the age at 80 and the eject
// mark at 100.
void putText(std::string &out, const std::string &text)
{
    std::string field = text.substr(0, 39);
    field.resize(40, '\0');
    out += field;
}

void putInt32(std::string &out, int32_t value)
{
    // Shifting the unsigned value gives the two's complement bytes: -2 becomes FE FF FF FF.
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; i++)
        out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

} // namespace

std::string encodeRecord(const RecordFields &f)
{
    std::string out;
    putText(out, f.name);
    putText(out, f.mesh);
    putInt32(out, f.age);
    putInt32(out, f.pulse);
    putInt32(out, f.handoverValue);
    putInt32(out, f.weight);
    putInt32(out, f.reserved);
    putInt32(out, f.ejectMark);
    return out;
}
