// SimFolder.cpp: making, entering and removing a temporary simulator folder.
#include "SimFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <limits.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace testsupport
{

// Gives each test a private copy of the simulator to work in. The constructor finds the built
// simulator through the running program's own path, copies its folders under a unique temporary
// name and makes the copy the working folder; the destructor goes back and deletes it. The working
// folder belongs to the whole process, so two live objects would disturb each other. File methods
// build on the stored path instead and don't depend on it.
std::string programFolder()
{
#ifdef _WIN32
    char buffer[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    std::string self(buffer, n < sizeof buffer ? n : 0);
#else
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self(buffer, n > 0 ? static_cast<size_t>(n) : 0);
#endif
    return self.empty() ? fs::current_path().string() : fs::path(self).parent_path().string();
}

// Many test processes start at once: the clock alone may give two of them one name, so a random
// part is added and a folder that already exists is never taken.
static std::string uniqueName()
{
    // Tells apart names made by one process, even within the same clock tick.
    static std::atomic<unsigned> counter{0};
    static std::random_device random;
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::ostringstream s;
    s << "rudero-sim-" << std::hex << (unsigned long long)ticks << "-" << random() << "-" << counter++;
    return s.str();
}

SimFolder::SimFolder()
{
    origin_ = programFolder();
    const char *classFile = "Config/Vessels/RUDERO.cfg";
    if (!fs::exists(fs::path(origin_) / classFile))
        throw std::runtime_error("no built simulator beside the test program: " +
                                 (fs::path(origin_) / classFile).string() + " is missing");
    fs::path dir;
    // create_directory returns false when the folder already exists, so a name clash draws a new
    // name; other failures throw.
    do
        dir = fs::temp_directory_path() / uniqueName();
    while (!fs::create_directory(dir));
    path_ = dir.string();
    // A folder the built simulator lacks is made empty, so these seven exist in every copy.
    for (const char *sub : {"Config", "Modules", "Meshes", "Textures", "Scenarios", "Sound", "scripts"}) {
        fs::path from = fs::path(origin_) / sub;
        if (fs::is_directory(from))
            fs::copy(from, dir / sub, fs::copy_options::recursive);
        else
            fs::create_directories(dir / sub);
    }
    fs::create_directories(dir / "Config" / "Vessels");
    // A run in sim/ itself (the demo) leaves the crew's exchange files behind: every test starts
    // without them, as a fresh installation does.
    for (const char *left : {"UMmutmp.cfg", "UMmutmpT.cfg"}) {
        std::error_code ec;
        fs::remove(dir / "Config" / left, ec);
    }
    fs::current_path(dir);
}

SimFolder::~SimFolder()
{
    // Leave before deleting, since Windows won't remove a working folder. The error codes keep a
    // failed clean-up from throwing out of the destructor.
    std::error_code ec;
    fs::current_path(origin_, ec);
    fs::remove_all(path_, ec);
}

void SimFolder::write(const std::string &relativePath, const std::string &text) const
{
    fs::path p = fs::path(path_) / relativePath;
    fs::create_directories(p.parent_path());
    // Binary mode keeps "\n" as one byte on Windows too.
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

// A missing file reads as an empty string, just like an empty one; exists() tells them apart.
std::string SimFolder::read(const std::string &relativePath) const
{
    std::ifstream in(fs::path(path_) / relativePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool SimFolder::exists(const std::string &relativePath) const
{
    return fs::exists(fs::path(path_) / relativePath);
}

void SimFolder::remove(const std::string &relativePath) const
{
    // Removing a file that isn't there is no error, and other failures are ignored too.
    std::error_code ec;
    fs::remove(fs::path(path_) / relativePath, ec);
}

// An existing class file of that name is overwritten.
void SimFolder::addClass(const std::string &className, const std::string &moduleName) const
{
    write("Config/Vessels/" + className + ".cfg",
          "ClassName = " + className + "\nModule = " + moduleName + "\n");
}

} // namespace testsupport
