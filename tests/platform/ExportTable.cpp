// ExportTable.cpp: a small reader of ELF and PE export tables, bounds-checked at every step.
#include "ExportTable.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace
{

// Little-endian reads that fail instead of running off the end.
class Bytes
{
public:
    explicit Bytes(const std::vector<unsigned char> &data) : data_(data) {}
    // The size is compared with what is left after the offset, because offset + size could wrap
    // round to a small number. In a 100-byte file, offset 90 with size 20 asks whether 20 <= 10
    // and fails. An offset equal to the length passes only with size 0.
    bool has(uint64_t offset, uint64_t size) const
    {
        return offset <= data_.size() && size <= data_.size() - offset;
    }
    // The thrown std::string is what readExportTable catches, so the parsers need no error returns
    // of their own.
    uint64_t get(uint64_t offset, int size) const
    {
        if (!has(offset, static_cast<uint64_t>(size))) throw std::string("truncated file");
        uint64_t v = 0;
        // Going from the highest byte down leaves the first byte of the file least significant: 50
        // 45 00 00 comes out as 0x00004550.
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | data_[offset + i];
        return v;
    }
    uint32_t u16(uint64_t offset) const { return static_cast<uint32_t>(get(offset, 2)); }
    uint32_t u32(uint64_t offset) const { return static_cast<uint32_t>(get(offset, 4)); }
    uint64_t u64(uint64_t offset) const { return get(offset, 8); }
    // The limit is exclusive. Reaching it, or the end of the data, before a zero byte is an error,
    // so a name cannot run on beyond its string table.
    std::string text(uint64_t offset, uint64_t limit) const
    {
        std::string s;
        for (uint64_t i = offset; i < limit && i < data_.size(); ++i) {
            if (!data_[i]) return s;
            s += static_cast<char>(data_[i]);
        }
        throw std::string("unterminated name");
    }
    uint64_t size() const { return data_.size(); }

private:
    // Held by reference, not copied, so the vector must outlive this reader.
    const std::vector<unsigned char> &data_;
};

// Passes over the section headers twice, first for the needed libraries and then for the exported
// names. A file without a dynamic symbol table ends in the throw at the bottom, and the libraries
// already collected are then dropped by readExportTable.
void readElf(const Bytes &b, ExportTable &out)
{
    const int SHT_DYNSYM = 11, SHN_UNDEF = 0, STB_GLOBAL = 1, STB_WEAK = 2;
    bool wide = b.get(4, 1) == 2; // ELFCLASS64
    if (b.get(5, 1) != 1) throw std::string("big-endian ELF is not read");
    uint64_t shoff = wide ? b.u64(0x28) : b.u32(0x20);
    uint32_t shentsize = b.u16(wide ? 0x3A : 0x2E);
    uint32_t shnum = b.u16(wide ? 0x3C : 0x30);
    // The minimum is where the last field read by section() ends: 0x38 + 8 = 64 bytes for 64-bit,
    // 0x24 + 4 = 40 for 32-bit. Larger headers work too, since the file's own size is the stride.
    if (shentsize < (wide ? 64u : 40u)) throw std::string("bad section header size");
    // Does not check the index itself, so callers compare it with shnum first.
    auto section = [&](uint32_t i, int field) -> uint64_t {
        uint64_t h = shoff + static_cast<uint64_t>(i) * shentsize;
        // fields: 0 type, 1 offset, 2 size, 3 link, 4 entsize
        switch (field) {
        case 0:
            return b.u32(h + 4);
        case 1:
            return wide ? b.u64(h + 0x18) : b.u32(h + 0x10);
        case 2:
            return wide ? b.u64(h + 0x20) : b.u32(h + 0x14);
        case 3:
            return b.u32(wide ? h + 0x28 : h + 0x18);
        default:
            return wide ? b.u64(h + 0x38) : b.u32(h + 0x24);
        }
    };
    const int SHT_DYNAMIC = 6, DT_NEEDED = 1;
    for (uint32_t i = 0; i < shnum; ++i) {
        if (section(i, 0) != SHT_DYNAMIC) continue;
        uint64_t dynoff = section(i, 1), dynsize = section(i, 2), entsize = wide ? 16 : 8;
        uint32_t strIndex = static_cast<uint32_t>(section(i, 3));
        // The link comes from the file and must name an existing header before section() is asked
        // about it.
        if (strIndex >= shnum) throw std::string("bad string table");
        uint64_t stroff = section(strIndex, 1), strsize = section(strIndex, 2);
        for (uint64_t e = 0; e + entsize <= dynsize; e += entsize) {
            uint64_t tag = wide ? b.u64(dynoff + e) : b.u32(dynoff + e);
            uint64_t value = wide ? b.u64(dynoff + e + 8) : b.u32(dynoff + e + 4);
            if (tag == 0) break; // DT_NULL ends the table
            // Only this tag's value is treated as an offset into the string table; other entries
            // are passed over.
            if (tag != DT_NEEDED) continue;
            if (value >= strsize) throw std::string("bad library name");
            out.needs.push_back(b.text(stroff + value, stroff + strsize));
        }
    }
    for (uint32_t i = 0; i < shnum; ++i) {
        if (section(i, 0) != SHT_DYNSYM) continue;
        uint64_t symoff = section(i, 1), symsize = section(i, 2), entsize = section(i, 4);
        uint32_t strIndex = static_cast<uint32_t>(section(i, 3));
        if (strIndex >= shnum) throw std::string("bad string table");
        uint64_t stroff = section(strIndex, 1), strsize = section(strIndex, 2);
        // With both ranges known to lie inside the file, the additions below cannot wrap.
        if (!b.has(stroff, strsize) || !b.has(symoff, symsize)) throw std::string("truncated file");
        // This also refuses an entry size of zero, with which the loop below would never advance.
        if (entsize < (wide ? 24u : 16u)) throw std::string("bad symbol size");
        for (uint64_t s = entsize; s + entsize <= symsize; s += entsize) { // entry 0 is the null symbol
            uint64_t sym = symoff + s;
            uint32_t name = b.u32(sym);
            // The two classes order the symbol's fields differently, so the offsets of both info
            // and section index depend on the class.
            unsigned info = static_cast<unsigned>(b.get(wide ? sym + 4 : sym + 12, 1));
            uint32_t shndx = b.u16(wide ? sym + 6 : sym + 14);
            // The binding is the upper four bits: 0x12 gives 1, global, and 0x22 gives 2, weak.
            // The type in the lower bits is ignored, so functions and data count alike.
            unsigned bind = info >> 4;
            if (shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            if (name >= strsize) throw std::string("bad symbol name");
            out.names.push_back(b.text(stroff + name, stroff + strsize));
        }
        // Only the first dynamic symbol table is read.
        return;
    }
    throw std::string("no dynamic symbol table");
}

// Imports come before exports because a file that exports nothing returns early and must still
// report what it needs.
void readPe(const Bytes &b, ExportTable &out)
{
    uint32_t pe = b.u32(0x3C);
    if (b.u32(pe) != 0x00004550) throw std::string("no PE signature");
    uint32_t coff = pe + 4;
    uint32_t sections = b.u16(coff + 2);
    uint32_t optSize = b.u16(coff + 16);
    uint32_t opt = coff + 20;
    uint32_t magic = b.u16(opt);
    if (magic != 0x10B && magic != 0x20B) throw std::string("unknown optional header");
    uint32_t dirs = opt + (magic == 0x10B ? 96 : 112);
    uint32_t dirCount = b.u32(dirs - 4);
    if (dirCount < 1) throw std::string("no data directories");
    uint32_t exportRva = b.u32(dirs), exportSize = b.u32(dirs + 4);
    // The import directory is the second 8-byte entry, so it is read only if the file says it has
    // at least two. Zero then means no imports.
    uint32_t importRva = dirCount > 1 ? b.u32(dirs + 8) : 0;
    uint32_t table = opt + optSize;
    // A virtual address as an offset into the file, through the section that holds it.
    auto offsetOf = [&](uint32_t rva) -> uint64_t {
        for (uint32_t i = 0; i < sections; ++i) {
            uint64_t h = table + 40ull * i;
            uint32_t vsize = b.u32(h + 8), va = b.u32(h + 12), rawSize = b.u32(h + 16), raw = b.u32(h + 20);
            // A section can be larger in memory than in the file, so the larger size decides
            // whether it holds the address. With va 0x1000, raw 0x400, rawSize 0x200 and vsize
            // 0x300, address 0x1010 becomes offset 0x410, while 0x1250 belongs to the section but
            // has no bytes in the file and throws.
            uint32_t extent = std::max(vsize, rawSize);
            if (rva >= va && rva - va < extent) {
                if (rva - va >= rawSize) throw std::string("export data outside the file");
                return static_cast<uint64_t>(raw) + (rva - va);
            }
        }
        throw std::string("address in no section");
    };
    if (importRva) {
        // One 20-byte descriptor per library, the library's name at offset 12; a zero one ends them.
        // Its lookup table (at 0, else the address table at 16) names each function: a hint and
        // the name's text, or an ordinal where the top bit is set; a zero entry ends it.
        const bool wide = magic == 0x20B;
        const unsigned entrySize = wide ? 8 : 4;
        for (uint64_t d = offsetOf(importRva);; d += 20) {
            uint32_t name = b.u32(d + 12);
            if (!name && !b.u32(d) && !b.u32(d + 16)) break;
            std::string library = b.text(offsetOf(name), b.size());
            out.needs.push_back(library);
            uint32_t lookup = b.u32(d) ? b.u32(d) : b.u32(d + 16);
            if (!lookup) continue;
            for (uint64_t e = offsetOf(lookup);; e += entrySize) {
                uint64_t entry = b.get(e, static_cast<int>(entrySize));
                if (!entry) break;
                // The shift leaves just the top bit, 31 or 63 places up. A 32-bit entry 0x80000005
                // is therefore recorded as "#5".
                if (entry >> (entrySize * 8 - 1))
                    out.imports.push_back({library, "#" + std::to_string(entry & 0xFFFF)});
                else
                    out.imports.push_back(
                        {library, b.text(offsetOf(static_cast<uint32_t>(entry)) + 2, b.size())});
            }
        }
    }
    if (!exportRva || !exportSize) return; // exports nothing
    uint64_t dir = offsetOf(exportRva);
    uint32_t functions = b.u32(dir + 20), names = b.u32(dir + 24);
    // Bounding the count by the file's size keeps a made-up number from causing a huge allocation
    // below.
    if (names > functions || functions > b.size()) throw std::string("bad export counts");
    // Without names the two addresses are not translated, since offsetOf throws for an address in
    // no section.
    uint64_t nameTable = names ? offsetOf(b.u32(dir + 32)) : 0;
    uint64_t ordinalTable = names ? offsetOf(b.u32(dir + 36)) : 0;
    std::vector<bool> named(functions, false);
    for (uint32_t i = 0; i < names; ++i) {
        uint64_t name = offsetOf(b.u32(nameTable + 4ull * i));
        out.names.push_back(b.text(name, b.size()));
        // This value indexes the address table directly, with no ordinal base added. Several names
        // may share one slot.
        uint32_t ordinal = b.u16(ordinalTable + 2ull * i);
        if (ordinal >= functions) throw std::string("bad export ordinal");
        named[ordinal] = true;
    }
    // An address of zero is an unused ordinal (some linkers leave one before the first), no export.
    uint64_t addresses = functions ? offsetOf(b.u32(dir + 28)) : 0;
    for (uint32_t i = 0; i < functions; ++i)
        if (!named[i] && b.u32(addresses + 4ull * i)) out.unnamed++;
}

} // namespace

ExportTable readExportTable(const std::vector<unsigned char> &image)
{
    ExportTable out;
    Bytes b(image);
    try {
        // Asking has() first lets a file too short for a signature, even an empty one, end as
        // "neither ELF nor PE" rather than as truncated.
        if (b.has(0, 4) && b.u32(0) == 0x464C457F) { // "\x7F" "ELF"
            out.format = "ELF";
            readElf(b, out);
        } else if (b.has(0, 2) && b.u16(0) == 0x5A4D) { // "MZ"
            out.format = "PE";
            readPe(b, out);
        } else {
            throw std::string("neither ELF nor PE");
        }
        // exportDifference relies on this order. The imports are left in the file's order.
        std::sort(out.names.begin(), out.names.end());
        std::sort(out.needs.begin(), out.needs.end());
        out.ok = true;
    } catch (const std::string &why) {
        // Names gathered before the failure are dropped, so half a table is never taken for a
        // whole one; ok stays false.
        out.names.clear();
        out.needs.clear();
        out.imports.clear();
        out.error = why;
    }
    return out;
}

ExportTable readExportTable(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ExportTable out;
        out.error = "cannot open " + path;
        return out;
    }
    std::vector<unsigned char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return readExportTable(image);
}

// The expected list is taken by value so that it can be sorted here, as set_difference needs both
// ranges in order. Repeats count: a name exported twice but expected once is reported as
// unexpected.
std::string exportDifference(const ExportTable &table, std::vector<std::string> expected)
{
    if (!table.ok) return "unreadable: " + table.error;
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), table.names.begin(), table.names.end(),
                        std::back_inserter(missing));
    std::set_difference(table.names.begin(), table.names.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    std::string out;
    for (const std::string &m : missing)
        out += "missing " + m + "; ";
    for (const std::string &e : extra)
        out += "unexpected " + e + "; ";
    if (table.unnamed) out += "unexpected " + std::to_string(table.unnamed) + " export(s) by ordinal; ";
    return out;
}
