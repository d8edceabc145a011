// Snapshot.cpp: running POV-Ray on the vessel's scene. The program is started without a shell, so
// that a file name cannot become part of a command; what it prints goes into <png>.log, kept when
// it fails.
#include "Snapshot.h"

#include <cstdio>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;
#endif

namespace headless
{

namespace
{

// Succeeds only if every byte was taken and the close worked too: buffered data may reach the
// disk, and fail, only at fclose. The close comes first in the condition so that it also happens
// after a short write.
bool writeText(const std::string &path, const std::string &text)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

#ifndef _WIN32
// Returns at most the last 600 bytes of the file, where a program's final error usually stands, or
// an empty string if it cannot be opened.
std::string tail(const std::string &path)
{
    std::string text;
    if (FILE *f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
            text.append(buf, n);
        fclose(f);
    }
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

// The comparison is case-sensitive, and the name needs at least one character before the ending.
bool isPpm(const std::string &path)
{
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
}

// POV-Ray can exit with status 0 having written nothing: the picture's first bytes tell.
bool pictureWritten(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[8] = {0};
    size_t n = fread(head, 1, sizeof(head), f);
    fclose(f);
    if (isPpm(path)) return n >= 2 && head[0] == 'P' && head[1] == '6';
    // Only four signature bytes are compared, but all eight must have been read, so a file cut off
    // within the signature is refused.
    return n == 8 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
}

// Runs POV-Ray on the scene file and blocks until it exits. Success needs a normal exit, status 0
// and a picture that starts with the right bytes.
host::Result render(const std::string &scene, const std::string &png, const std::string &log, int width,
                    int height)
{
    // Each option is an argument of its own, so blanks in a path need no quoting. The format flag
    // follows the file name, as pictureWritten's check does; -D and -P turn off the display window
    // and the pause at the end.
    std::vector<std::string> args = {"povray",
                                     "+I" + scene,
                                     "+O" + png,
                                     "+W" + std::to_string(width),
                                     "+H" + std::to_string(height),
                                     isPpm(png) ? "+FP" : "+FN",
                                     "+A0.2",
                                     "-D",
                                     "-P",
                                     "+Q9",
                                     "-V"};
    // These pointers lead into the strings of args, so args must stay unchanged until the program
    // has been started. The list ends with a null pointer, as the spawn call requires.
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of descriptor 1: it copies that descriptor, so errors land in
    // the same log.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid;
    // The call returns its error number directly and searches PATH for the program.
    int err = posix_spawnp(&pid, "povray", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) return host::Result::failure("cannot start povray (is POV-Ray installed?)");
    int status = 0;
    // The order counts: status means something only once waitpid has succeeded, and the exit
    // status only once WIFEXITED holds.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !pictureWritten(png))
        return host::Result::failure("povray failed on " + scene + ":\n" + tail(log));
    return host::Result::success();
}
#else
host::Result render(const std::string &, const std::string &, const std::string &, int, int)
{
    return host::Result::failure("pictures are drawn by POV-Ray, which only the native build runs");
}
#endif

} // namespace

// Checks the size, builds the scene text, writes it beside the picture and renders it. Nothing is
// written to disk until the scene has been built.
host::Result snapshot(const Vessel &v, const SnapshotRequest &request, const std::string &png)
{
    // Repeats the limits of parseSize because a request can also be filled in without it.
    if (request.width < 16 || request.height < 16 || request.width > 8000 || request.height > 8000)
        return host::Result::failure("a picture is 16 to 8000 pixels wide and high");
    std::string scene;
    host::Result r = snapshotScene(v, request, scene);
    if (!r) return r;
    const std::string sceneFile = png + ".pov", log = png + ".log";
    if (!writeText(sceneFile, scene)) return host::Result::failure("cannot write " + sceneFile);
    r = render(sceneFile, png, log, request.width, request.height);
    // After a failure the scene file stays beside the log, so the run can be repeated by hand.
    if (r) {
        remove(sceneFile.c_str());
        remove(log.c_str());
    }
    return r;
}

} // namespace headless
