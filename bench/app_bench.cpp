// End to end: the stand-in server and the real app (build/src/app/circle) signed in
// as each demo role on a 1080 x 1920 stage, in an offscreen window, beside a bare Qt
// window of that size (alone, and with an empty 60 Hz timer) running in the same run.
// Reports, per role: the time from launch to the dashboard's first poll, CPU per
// second while idle and while the rep's dashboard counts, the pixels composed per
// counting frame, and resident memory 30 s after the dashboard; then the ratios to
// the bare window. Run by hand or from CI: build/bench/app_bench [--seconds N]
//
// CPU is read from the kernel's per-thread run times, so it counts every thread; on
// a busy machine it is noisy: read the bare window's figures of the same run beside it.

#include "SignInThroughAccess.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/input/NativeTextField.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr std::int64_t kStagePixels = static_cast<std::int64_t>(kWidth) * kHeight;

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// ---- the children: signing in once, and the bare window

// Signs in with `code` on a virtual clock, so that the storage holds the signed-in
// user for the real app's launch. Exits 0 once the signed-in app stands.
int signIn(const std::string& code, const std::string& rootUrl, const std::string& storage)
{
    rt::RuntimeOptions options;
    options.stageWidth = kWidth;
    options.stageHeight = kHeight;
    options.storageDirectory = storage;
    rt::Runtime runtime(options);
    AppEdition edition;
    edition.overrideRootUrl(rootUrl);
    AppStage appStage(runtime.stage());
    return bench::signInThroughAccess(runtime, code) ? 0 : 1;
}

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), height()), QColor(0x27, 0x2C, 0x28));
        if (!shown_) {
            shown_ = true;
            std::printf("bare window shown\n");
            std::fflush(stdout);
        }
    }

private:
    bool shown_ = false;
};

int bareWindow(int argc, char** argv, bool withTimer)
{
    QGuiApplication app(argc, argv);
    BareWindow window;
    window.resize(kWidth, kHeight);
    window.show();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    if (withTimer)
        timer.start(16);
    return app.exec();
}

// ---- the parent: processes and what they print

struct Process {
    pid_t pid = -1;
    int output = -1;  // stdout and stderr together
    std::string pending;
    bool ended = false;  // its output closed: it has ended
};

std::unique_ptr<Process> spawn(const std::vector<std::string>& args)
{
    int fds[2];
    if (pipe(fds) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    auto process = std::make_unique<Process>();
    const int failed = posix_spawn(&process->pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        return nullptr;
    }
    process->output = fds[0];
    fcntl(process->output, F_SETFL, O_NONBLOCK);
    return process;
}

void stop(Process& process)
{
    if (process.pid <= 0)
        return;
    kill(process.pid, SIGTERM);
    waitpid(process.pid, nullptr, 0);
    close(process.output);
    process.pid = -1;
}

// Reads what the processes printed, for up to `ms`, and calls `onLine` for each new
// line; stops early, giving true, when it returns true or a process ends.
bool pump(const std::vector<Process*>& processes, double ms,
          const std::function<bool(Process&, const std::string&)>& onLine)
{
    const auto start = SteadyClock::now();
    while (true) {
        const double left = ms - msSince(start);
        if (left <= 0)
            return false;
        std::vector<pollfd> fds;
        for (Process* p : processes)
            fds.push_back({p->output, POLLIN, 0});
        if (poll(fds.data(), fds.size(), static_cast<int>(std::max(1.0, left))) <= 0)
            continue;
        for (std::size_t i = 0; i < processes.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            Process& p = *processes[i];
            char buffer[4096];
            const ssize_t n = read(p.output, buffer, sizeof buffer);
            if (n == 0) {
                p.ended = true;
                return true;
            }
            if (n < 0)
                continue;
            p.pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = p.pending.find('\n')) != std::string::npos;) {
                std::string line = p.pending.substr(0, end);
                p.pending.erase(0, end + 1);
                if (onLine(p, line))
                    return true;
            }
        }
    }
}

// Nanoseconds the process's threads have run.
std::int64_t cpuNs(pid_t pid)
{
    std::int64_t total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        std::int64_t ran = 0;
        if (stat >> ran)
            total += ran;
    }
    return total;
}

double residentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// One second of the app's frame meter: "N frames: C composed (W whole stage), S skipped; P pixels; T ms composing".
struct MeterSecond {
    long long frames = 0, composed = 0, pixels = 0;
    double cpuMs = 0;  // the app's CPU over that second, read when the line came
};

std::optional<MeterSecond> readMeterLine(const std::string& line)
{
    const auto at = line.find("FrameMeter");
    if (at == std::string::npos)
        return std::nullopt;
    MeterSecond second;
    long long whole = 0, skipped = 0;
    const char* text = line.c_str() + line.find(':', at) + 1;
    if (std::sscanf(text, " %lld frames: %lld composed (%lld whole stage), %lld skipped; %lld pixels", &second.frames,
                    &second.composed, &whole, &skipped, &second.pixels) != 5)
        return std::nullopt;
    return second;
}

struct RoleFigures {
    std::string role;
    double toDashboardMs = -1;
    double idleCpuPercent = -1;
    double idleFramesPerSecond = -1;
    double countingCpuMsPerFrame = -1;
    double countingCpuPercent = -1;
    double pixelsPerCountingFrame = -1;
    double residentMb = -1;
};

struct Paths {
    std::string self, app, root, work;
};

// `counts`: the role's dashboard counts up after every poll (the rep's).
RoleFigures measureRole(const Paths& paths, Process& server, const std::string& role, const std::string& code, bool counts,
                        double seconds)
{
    RoleFigures figures{role};
    const std::string storage = paths.work + "/" + role;
    std::filesystem::create_directories(storage);
    if (auto prep = spawn({paths.self, "--sign-in", code, paths.root, storage})) {
        int status = 0;
        pump({prep.get(), &server}, 60'000, [](Process&, const std::string&) { return false; });
        if (!prep->ended)
            kill(prep->pid, SIGTERM);
        waitpid(prep->pid, &status, 0);
        close(prep->output);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "app_bench: signing in as %s failed\n", role.c_str());
            return figures;
        }
    }
    const auto launched = SteadyClock::now();
    auto app = spawn({paths.app, "--window", "--size", "1080x1920", "--frame-meter", "--root-url", paths.root, "--storage", storage});
    if (!app)
        return figures;
    const bool polled = pump({&server, app.get()}, 30'000, [&](Process& p, const std::string& line) {
        return &p == &server && line.find("request server_updated") != std::string::npos;
    });
    if (!polled || app->ended) {
        std::fprintf(stderr, "app_bench: %s: no dashboard poll within 30 s\n", role.c_str());
        stop(*app);
        return figures;
    }
    figures.toDashboardMs = msSince(launched);

    std::vector<MeterSecond> meter;
    std::int64_t lastCpu = cpuNs(app->pid);
    pump({&server, app.get()}, seconds * 1000, [&](Process& p, const std::string& line) {
        if (&p != app.get())
            return false;
        if (auto second = readMeterLine(line)) {
            const std::int64_t cpu = cpuNs(app->pid);
            second->cpuMs = static_cast<double>(cpu - lastCpu) / 1e6;
            lastCpu = cpu;
            meter.push_back(*second);
        }
        return false;
    });
    figures.residentMb = residentMb(app->pid);
    stop(*app);

    // The first second after the poll is the dashboard's arrival: neither idle nor
    // counting. An idle second is one in which nothing was composed, nor in the two
    // seconds on either side (the eased end of a count composes nothing for a while).
    const auto composedNear = [&](std::size_t i) {
        for (std::size_t j = i >= 2 ? i - 2 : 0; j <= i + 2 && j < meter.size(); ++j)
            if (meter[j].composed > 0)
                return true;
        return false;
    };
    double idleMs = 0, idleSeconds = 0, idleFrames = 0, countMs = 0, countFrames = 0, countPixels = 0, countSeconds = 0;
    for (std::size_t i = 1; i < meter.size(); ++i) {
        const MeterSecond& s = meter[i];
        if (!composedNear(i)) {
            idleMs += s.cpuMs, idleFrames += static_cast<double>(s.frames), ++idleSeconds;
        } else if (counts && s.composed >= 10) {
            countMs += s.cpuMs, countFrames += static_cast<double>(s.composed);
            countPixels += static_cast<double>(s.pixels), ++countSeconds;
        }
    }
    if (idleSeconds > 0) {
        figures.idleCpuPercent = idleMs / idleSeconds / 10.0;
        figures.idleFramesPerSecond = idleFrames / idleSeconds;
    }
    if (countFrames > 0) {
        figures.countingCpuMsPerFrame = countMs / countFrames;
        figures.countingCpuPercent = countMs / countSeconds / 10.0;
        figures.pixelsPerCountingFrame = countPixels / countFrames;
    }
    return figures;
}

std::string cell(double value, const char* format)
{
    if (value < 0)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int runAll(const Paths& givenPaths, double seconds)
{
    Paths paths = givenPaths;
    char work[] = "/tmp/circle-app-bench-XXXXXX";
    if (!mkdtemp(work))
        return 1;
    paths.work = work;

    std::unique_ptr<Process> server;
    for (int attempt = 0; attempt < 5 && !server; ++attempt) {
        const int port = 20000 + static_cast<int>((getpid() * 7 + attempt * 997) % 40000);
        server = spawn({CIRCLE_SERVER_BINARY, "--port", std::to_string(port), "--data", paths.work + "/server", "--reset"});
        if (!server)
            break;
        const bool listening = pump({server.get()}, 10'000, [](Process&, const std::string& line) {
            return line.find("listening on") != std::string::npos;
        });
        if (listening && !server->ended) {
            paths.root = "http://127.0.0.1:" + std::to_string(port) + "/";
        } else {
            stop(*server);
            server.reset();
        }
    }
    if (!server) {
        std::fprintf(stderr, "app_bench: the stand-in server did not start\n");
        return 1;
    }

    // The bare windows run through the whole run, beside every app.
    struct Bare {
        const char* name;
        std::unique_ptr<Process> process;
        double shownMs = -1;
        std::int64_t cpuAtStart = 0;
        SteadyClock::time_point since;
    };
    Bare bares[] = {{"bare window", spawn({paths.self, "--bare-window"}), -1, 0, {}},
                    {"bare + 60 Hz timer", spawn({paths.self, "--bare-window", "--timer"}), -1, 0, {}}};
    for (Bare& bare : bares) {
        const auto start = SteadyClock::now();
        if (bare.process && pump({bare.process.get()}, 10'000, [](Process&, const std::string& line) {
                return line.find("bare window shown") != std::string::npos;
            }) && !bare.process->ended)
            bare.shownMs = msSince(start);
    }
    pump({server.get()}, 2000, [](Process&, const std::string&) { return false; });
    for (Bare& bare : bares) {
        bare.cpuAtStart = bare.process ? cpuNs(bare.process->pid) : 0;
        bare.since = SteadyClock::now();
    }

    struct Role {
        const char* name;
        const char* code;
        bool counts;
    };
    const Role roles[] = {{"rep", "DemoRep00003", true},
                          {"team leader", "DemoLead0001", false},
                          {"group manager", "DemoGroup001", false},
                          {"head", "DemoHead0001", false}};
    std::vector<RoleFigures> results;
    for (const Role& role : roles) {
        std::fprintf(stderr, "app_bench: %s ...\n", role.name);
        results.push_back(measureRole(paths, *server, role.name, role.code, role.counts, seconds));
    }

    double bareCpu[2], bareMb[2];
    for (int i = 0; i < 2; ++i) {
        Bare& bare = bares[i];
        bareCpu[i] = bare.process ? static_cast<double>(cpuNs(bare.process->pid) - bare.cpuAtStart) / 1e6 / msSince(bare.since) * 100 : -1;
        bareMb[i] = bare.process ? residentMb(bare.process->pid) : -1;
        if (bare.process)
            stop(*bare.process);
    }
    stop(*server);
    std::error_code ignored;
    std::filesystem::remove_all(paths.work, ignored);

    std::printf("| figure |");
    for (const auto& r : results)
        std::printf(" %s |", r.role.c_str());
    std::printf(" bare window | bare + 60 Hz timer |\n|---|");
    for (std::size_t i = 0; i < results.size() + 2; ++i)
        std::printf("---|");
    std::printf("\n");
    auto row = [&](const char* name, auto value, const char* format, const std::string& bare0, const std::string& bare1) {
        std::printf("| %s |", name);
        for (const auto& r : results)
            std::printf(" %s |", cell(value(r), format).c_str());
        std::printf(" %s | %s |\n", bare0.c_str(), bare1.c_str());
    };
    row("time to the dashboard (ms; bare: to the first paint)", [](const RoleFigures& r) { return r.toDashboardMs; }, "%.0f",
        cell(bares[0].shownMs, "%.0f"), cell(bares[1].shownMs, "%.0f"));
    row("CPU while idle (%)", [](const RoleFigures& r) { return r.idleCpuPercent; }, "%.2f", cell(bareCpu[0], "%.2f"),
        cell(bareCpu[1], "%.2f"));
    row("frames run per idle second", [](const RoleFigures& r) { return r.idleFramesPerSecond; }, "%.1f", "-", "-");
    row("CPU while counting (%)", [](const RoleFigures& r) { return r.countingCpuPercent; }, "%.1f", "-", "-");
    row("CPU per counting frame (ms)", [](const RoleFigures& r) { return r.countingCpuMsPerFrame; }, "%.2f", "-", "-");
    row("composed pixels per counting frame", [](const RoleFigures& r) { return r.pixelsPerCountingFrame; }, "%.0f", "-", "-");
    row("the same, share of the stage (%)",
        [](const RoleFigures& r) { return r.pixelsPerCountingFrame < 0 ? -1 : r.pixelsPerCountingFrame * 100 / kStagePixels; },
        "%.1f", "-", "-");
    row("resident memory after the run (MB)", [](const RoleFigures& r) { return r.residentMb; }, "%.1f", cell(bareMb[0], "%.1f"),
        cell(bareMb[1], "%.1f"));
    row("idle CPU / bare + 60 Hz timer",
        [&](const RoleFigures& r) { return r.idleCpuPercent < 0 || bareCpu[1] <= 0 ? -1 : r.idleCpuPercent / bareCpu[1]; },
        "%.2f", "-", "-");
    row("memory / bare window", [&](const RoleFigures& r) { return r.residentMb < 0 || bareMb[0] <= 0 ? -1 : r.residentMb / bareMb[0]; },
        "%.2f", "-", "-");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Every window of the run is offscreen, the app's and the bare ones alike.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!args.empty() && args[0] == "--sign-in" && args.size() == 4)
        return signIn(args[1], args[2], args[3]);
    if (!args.empty() && args[0] == "--bare-window")
        return bareWindow(argc, argv, args.size() > 1 && args[1] == "--timer");
    double seconds = 30;
    if (args.size() == 2 && args[0] == "--seconds")
        seconds = std::max(5.0, std::atof(args[1].c_str()));
    else if (!args.empty()) {
        std::fprintf(stderr, "usage: app_bench [--seconds N]\n");
        return 2;
    }
    Paths paths;
    paths.self = std::filesystem::canonical("/proc/self/exe").string();
    paths.app = CIRCLE_APP_BINARY;
    return runAll(paths, seconds);
}
