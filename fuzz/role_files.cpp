// Role file names in the role folder: each input line names a file made in
// "config\UMMUIdConfig\" (names a folder cannot hold are left out), then the module's role table is
// built from the folder as at a ship's crew set-up. Checked: the passenger row comes first, every
// row is a whole text in its fields, the table ends inside its rows, and every mesh a person can be
// given fits the exchange record that carries it to the crew add-on.
#include "FuzzSim.h"

#include <filesystem>
#include <string.h>

#include "CrewAddon.h"
#include "CrewRoster.h"
#include "ExchangeRecord.h"
#include "RoleTable.h"

namespace
{

const size_t MOST_FILES = 300; // a few more than the scan looks at
const size_t FILE_NAME_MAX = 255;

bool whole(const char *field, size_t size)
{
    return memchr(field, 0, size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input((const char *)data, size);
    const std::vector<std::string> names = fuzz::splitLines(input);
    if (names.size() > MOST_FILES) return -1;

    namespace fs = std::filesystem;
    const fs::path roles = fs::path(fuzz::folder().path()) / "Config" / "UMMUIdConfig";
    std::error_code ec;
    fs::remove_all(roles, ec);
    fs::create_directories(roles);
    for (const std::string &name : names) {
        if (name.empty() || name.size() > FILE_NAME_MAX || name == "." || name == ".." ||
            name.find_first_of(std::string("/\0", 2)) != std::string::npos)
            continue;
        fuzz::folder().write("Config/UMMUIdConfig/" + name, "");
    }

    memset(roleTable, 0x5a, sizeof(roleTable)); // what an earlier build left must not show through
    roleTableBuilt = false;
    buildRoleTable();

    fuzz::check(roleTableBuilt, "the role table is not built");
    fuzz::check(roleTable[0].code[0] == 0 && strcmp(roleTable[0].mesh, "ummu/ummu") == 0,
                "the passenger row is not first");
    int rows = 0;
    while (rows < ROLE_TABLE_ROWS && whole(roleTable[rows].mesh, sizeof(roleTable[rows].mesh)) &&
           roleTable[rows].mesh[0])
        rows++;
    fuzz::check(rows < ROLE_TABLE_ROWS, "the role table has no end", std::to_string(rows) + " rows");
    for (int row = 0; row < rows; row++) {
        const RoleEntry &r = roleTable[row];
        const std::string where = "row " + std::to_string(row);
        fuzz::check(whole(r.code, sizeof(r.code)) && whole(r.roleWord, sizeof(r.roleWord)),
                    "a role row holds a cut text", where);
        fuzz::check(strncmp(r.mesh, "ummu/", 5) == 0, "a role's mesh is outside the crew meshes",
                    where + ": " + r.mesh);
        fuzz::check(strlen(r.mesh) <= (size_t)EXCHANGE_TEXT_MAX,
                    "a role's mesh does not fit the exchange record", where + ": " + r.mesh);
    }
    return 0;
}
