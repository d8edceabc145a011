// ExportTable.h: reads which names a built module file exports (ELF dynamic symbols or the PE
// export directory), to hold them against the names it must export.
#ifndef TESTS_PLATFORM_EXPORTTABLE_H
#define TESTS_PLATFORM_EXPORTTABLE_H

#include <string>
#include <vector>

struct ExportTable {
    bool ok = false;
    std::string error;              // why the file could not be read
    std::string format;             // "ELF" or "PE"
    std::vector<std::string> names; // exported names, sorted
    unsigned unnamed = 0;           // PE: exports by ordinal only
    std::vector<std::string> needs; // the libraries it needs loaded (ELF DT_NEEDED, PE imports), sorted
    struct Import {
        std::string library, name; // name: "#<ordinal>" for an import by ordinal
    };
    std::vector<Import> imports; // PE: each function imported, in the file's order
};

// Reads the file's exports: an ELF shared object's defined global symbols of .dynsym, or a
// PE32/PE32+ file's export directory; and the libraries it needs, for PE with what it imports. Never reads
// outside the file, whatever it holds.
ExportTable readExportTable(const std::string &path);
ExportTable readExportTable(const std::vector<unsigned char> &image);

// Empty when the table holds exactly the expected names, else what is missing and what is extra.
std::string exportDifference(const ExportTable &table, std::vector<std::string> expected);

#endif // TESTS_PLATFORM_EXPORTTABLE_H
