// SimFolder.h: a fresh simulator folder for one test: made in the temporary folder from the built
// simulator's Config/, Modules/, Meshes/, Textures/, Scenarios/ and Sound/, entered with chdir, left and
// removed at the end.
#ifndef TESTS_SUPPORT_SIMFOLDER_H
#define TESTS_SUPPORT_SIMFOLDER_H

#include <string>

namespace testsupport
{

class SimFolder
{
public:
    // Copies the simulator folder that is the working folder when the test starts (tests run in sim/).
    SimFolder();
    ~SimFolder();
    SimFolder(const SimFolder &) = delete;
    SimFolder &operator=(const SimFolder &) = delete;

    const std::string &path() const { return path_; }
    const std::string &origin() const { return origin_; }

    // Files by their path inside the folder, with '/' separators ("Config/Vessels/X.cfg").
    void write(const std::string &relativePath, const std::string &text) const;
    std::string read(const std::string &relativePath) const;
    bool exists(const std::string &relativePath) const;
    void remove(const std::string &relativePath) const;

    // Config/Vessels/<className>.cfg naming the module.
    void addClass(const std::string &className, const std::string &moduleName) const;

private:
    std::string origin_;
    std::string path_;
};

} // namespace testsupport

#endif // TESTS_SUPPORT_SIMFOLDER_H
