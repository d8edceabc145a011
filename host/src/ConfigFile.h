// ConfigFile.h: a class configuration file (Config\Vessels\<class>.cfg): "key = value" lines.
#ifndef HOST_CONFIGFILE_H
#define HOST_CONFIGFILE_H

#include <string>
#include <utility>
#include <vector>

namespace host
{

struct ConfigFile {
    std::vector<std::string> lines;                         // as read, for the module's FILEHANDLE
    std::vector<std::pair<std::string, std::string>> items; // key, value; ';' comments removed

    // The value of a key, compared without regard to case; "" when absent.
    std::string value(const std::string &key) const;
    bool has(const std::string &key) const;
};

bool readConfigFile(const std::string &path, ConfigFile &out);

} // namespace host

#endif // HOST_CONFIGFILE_H
