// SimFolder.h: a fresh simulator folder for one test: made in the temporary folder from the built
// simulator's Config/, Modules/, Meshes/, Textures/, Scenarios/ and Sound/, entered with chdir, left and
// removed at the end. The built simulator is the folder the test program lies in, wherever it starts.
#ifndef TESTS_SUPPORT_SIMFOLDER_H
#define TESTS_SUPPORT_SIMFOLDER_H

#include <string>

namespace testsupport
{

// The folder holding the running program: the built simulator's sim/ for every test program.
std::string programFolder();

class SimFolder
{
public:
    // Copies the built simulator folder (programFolder()).
    SimFolder();
    ~SimFolder();
    SimFolder(const SimFolder &) = delete;
    SimFolder &operator=(const SimFolder &) = delete;

    const std::string &path() const { return path_; }
    const std::string &origin() const { return origin_; } // the built simulator folder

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
