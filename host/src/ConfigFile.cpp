// ConfigFile.cpp: reading "key = value" configuration files with ';' comments.
#include "ConfigFile.h"

#include "HostPaths.h"
#include "TextUtil.h"

namespace host
{

// The first match wins when a key is repeated. A key with an empty value looks the same as a
// missing one here; has tells them apart.
std::string ConfigFile::value(const std::string &key) const
{
    for (const auto &kv : items)
        if (equalsNoCase(kv.first, key)) return kv.second;
    return std::string();
}

bool ConfigFile::has(const std::string &key) const
{
    for (const auto &kv : items)
        if (equalsNoCase(kv.first, key)) return true;
    return false;
}

bool readConfigFile(const std::string &path, ConfigFile &out)
{
    std::string text;
    // A failed read returns before out is cleared, so the caller's old contents survive.
    if (!readTextFile(path, text)) return false;
    out = ConfigFile();
    size_t pos = 0;
    // The bound includes the end of the text, so "a\n" gives the lines "a" and "", and an empty
    // text gives one empty line.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.lines.push_back(line);
        std::string body = line.substr(0, line.find(';'));
        // Only the first '=' splits, so "a = b = c" gives key "a" and value "b = c". A line
        // without '=' or without a key is kept in lines alone.
        size_t eq = body.find('=');
        if (eq != std::string::npos) {
            std::string key = trim(body.substr(0, eq));
            if (!key.empty()) out.items.push_back(std::make_pair(key, trim(body.substr(eq + 1))));
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return true;
}

} // namespace host
