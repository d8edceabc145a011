// Snapshot.cpp: running POV-Ray on the vessel's scene, with its textures beside it as TGA pictures.
// The program is started without a shell, so that a file name cannot become part of a command; what
// it prints goes into <png>.log, kept when it fails. The PNG keeps no date, so that drawing the same
// scene again writes the same file.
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

bool writeText(const std::string &path, const std::string &text)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

// An uncompressed 32-bit TGA, rows from the bottom up as the format has them by default.
bool writeTga(const std::string &path, const TextureImage &picture)
{
    std::string out(18, '\0');
    out[2] = 2; // true colour
    out[12] = (char)(picture.width & 255);
    out[13] = (char)(picture.width >> 8);
    out[14] = (char)(picture.height & 255);
    out[15] = (char)(picture.height >> 8);
    out[16] = 32;
    out[17] = 8; // bits of alpha
    for (int y = picture.height - 1; y >= 0; y--)
        for (int x = 0; x < picture.width; x++) {
            const unsigned char *p = &picture.rgba[((size_t)y * picture.width + x) * 4];
            out += (char)p[2];
            out += (char)p[1];
            out += (char)p[0];
            out += (char)p[3];
        }
    return writeText(path, out);
}

#ifndef _WIN32
std::string readFile(const std::string &path)
{
    std::string text;
    if (FILE *f = fopen(path.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
            text.append(buf, n);
        fclose(f);
    }
    return text;
}

// POV-Ray stamps its PNGs with the time of the render and its own name and platform: the chunks of
// time and text are left out. Each chunk is its length, its type, its data and its checksum.
bool dropStamps(const std::string &path)
{
    std::string png = readFile(path), kept = png.substr(0, 8);
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const unsigned char *p = (const unsigned char *)png.data() + at;
        size_t length = (size_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (at + 12 + length > png.size()) return false;
        std::string type = png.substr(at + 4, 4);
        if (type != "tIME" && type != "tEXt" && type != "zTXt" && type != "iTXt")
            kept += png.substr(at, 12 + length);
        at += 12 + length;
    }
    return at == png.size() && writeText(path, kept);
}

std::string tail(const std::string &path)
{
    std::string text = readFile(path);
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

host::Result render(const std::string &scene, const std::string &png, const std::string &log, int width,
                    int height)
{
    std::vector<std::string> args = {"povray", "+I" + scene, "+O" + png, "+W" + std::to_string(width),
                                     "+H" + std::to_string(height), isPpm(png) ? "+FP" : "+FN", "+A0.2",
                                     // One thread, and no jitter: threads sharing out the picture and
                                     // random samples each change a pixel here and there between runs.
                                     "+WT1", "-J", "-D", "-P", "+Q9", "-V"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid;
    int err = posix_spawnp(&pid, "povray", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) return host::Result::failure("cannot start povray (is POV-Ray installed?)");
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !pictureWritten(png))
        return host::Result::failure("povray failed on " + scene + ":\n" + tail(log));
    if (!isPpm(png) && !dropStamps(png)) return host::Result::failure("cannot rewrite " + png);
    return host::Result::success();
}
#else
host::Result render(const std::string &, const std::string &, const std::string &, int, int)
{
    return host::Result::failure("pictures are drawn by POV-Ray, which only the native build runs");
}
#endif

} // namespace

host::Result snapshot(const Vessel &v, const SnapshotRequest &request, const std::string &png,
                      std::vector<std::string> *missingTextures)
{
    if (request.width < 16 || request.height < 16 || request.width > 8000 || request.height > 8000)
        return host::Result::failure("a picture is 16 to 8000 pixels wide and high");
    std::string scene;
    SceneTextures textures;
    textures.base = png;
    host::Result r = snapshotScene(v, request, scene, nullptr, &textures);
    if (!r) return r;
    if (missingTextures) *missingTextures = textures.missing;
    const std::string sceneFile = png + ".pov", log = png + ".log";
    if (!writeText(sceneFile, scene)) return host::Result::failure("cannot write " + sceneFile);
    for (const auto &t : textures.images)
        if (!writeTga(t.first, t.second)) return host::Result::failure("cannot write " + t.first);
    r = render(sceneFile, png, log, request.width, request.height);
    if (r) {
        remove(sceneFile.c_str());
        remove(log.c_str());
        for (const auto &t : textures.images)
            remove(t.first.c_str());
    }
    return r;
}

} // namespace headless
