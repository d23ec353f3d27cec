/*
 * Starts a saving game again and again, kills it at a random moment while it saves, and checks
 * what the next start loads. Child owns one process and the pipe that carries its report;
 * KillRun::Run reads the loaded state from the first line and the finished flushes from the lines
 * after it. The number of the last reported flush carries over from one start to the next, as the
 * measure for what may be loaded. Findings are gathered in KillFigures.
 */
#include "Tools/Kills/KillRun.h"

#include "Engine/Core/Error.h"
#include "Tools/Kills/SavingGame.h"

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Kills {
namespace {

/// A start that says nothing for this long has hung.
constexpr int SilenceLimitMilliseconds = 60'000;

/// One start of the saving game, its report read line by line.
class Child {
public:
    Child(const std::filesystem::path& self, const std::vector<std::string>& arguments,
          const std::filesystem::path& errorLog) {
        int pipeEnds[2];
        // Close-on-exec keeps both pipe ends out of the started program. The copy that dup2 makes
        // on standard output does not inherit the flag, so that one stays open.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            throw Engine::Error("Could not make a pipe: {}.", std::strerror(errno));
        }
        std::vector<std::string> words{self.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // Built before the fork, so that the new process need not allocate memory before execv.
        // The pointers lead into words, which must not change from here on.
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        // Opened for appending, so that all starts share one log. If it cannot be opened, the game
        // keeps the standard error of this process.
        const int errors = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            if (errors >= 0) {
                dup2(errors, STDERR_FILENO);
            }
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit leaves without running the exit handlers or
            // flushing the stdio buffers copied from the parent; the parent just sees the pipe end
            // without a line.
            _exit(127);
        }
        // While this process held the writing end open, the pipe would never report its end and
        // ReadLine would wait for the full silence limit after a kill.
        close(pipeEnds[1]);
        if (errors >= 0) {
            close(errors);
        }
        _output = pipeEnds[0];
        if (_pid < 0) {
            // The destructor does not run for an object whose constructor throws, so the reading
            // end is closed here.
            close(_output);
            throw Engine::Error("Could not start the game: {}.", std::strerror(errno));
        }
    }
    Child(const Child&) = delete;
    ~Child() {
        Kill();
        close(_output);
    }

    /// The next whole line, or none once the game has ended or said nothing for too long.
    std::optional<std::string> ReadLine() {
        while (true) {
            // One read may bring several lines, so buffered ones are handed out before the pipe is
            // asked again. A last line without its newline is never returned: a "flushed 12" cut
            // short to "flushed 1" cannot pass for flush 1.
            if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
            const int polled = poll(&ready, 1, SilenceLimitMilliseconds);
            if (polled < 0 && errno == EINTR) {
                continue;
            }
            // Zero means that the limit ran out. It applies to each wait for bytes, not to the
            // whole line.
            if (polled <= 0) {
                return std::nullopt;
            }
            char bytes[4096];
            const ssize_t count = read(_output, bytes, sizeof bytes);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return std::nullopt;
            }
            _buffer.append(bytes, static_cast<size_t>(count));
        }
    }

    /// Kills the game at once and waits for it to be gone.
    void Kill() {
        // Waiting collects the dead process, and the reset to -1 makes a second call, such as the
        // destructor's after Run has killed the game, do nothing.
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _buffer;
};

// Reads the number from a flush report: "flushed 12" gives 12, and a line with another beginning
// gives none. Text that is not a number after the prefix makes std::stoi throw.
std::optional<int> FlushedGeneration(const std::string& line) {
    constexpr std::string_view prefix = "flushed ";
    if (!line.starts_with(prefix)) {
        return std::nullopt;
    }
    return std::stoi(line.substr(prefix.size()));
}

} // namespace

std::string KillFigures::ToText() const {
    std::string text = fmt::format(
        "kills {}\nstarts {}\nloads whole {}\nloads at the last finished flush {}\n"
        "loads one flush newer (finished, not yet reported) {}\nloads older than the last finished flush {}\n"
        "files set aside {}\nhalf-written copies found at a start {}\ntemporary files left after a start {}\nflushes "
        "{}\n",
        kills, starts, wholeLoads, atLastFlush, oneFlushNewer, olderThanLastFlush, setAside, unfinishedWrites,
        leftovers, flushes);
    for (const std::string& fault : faults) {
        text += fmt::format("fault: {}\n", fault);
    }
    text += passed() ? "passed\n" : "FAILED\n";
    return text;
}

KillRun::KillRun(std::filesystem::path self, std::vector<std::string> gameArguments, std::filesystem::path errorLog,
                 uint64_t seed)
    : _self(std::move(self)), _gameArguments(std::move(gameArguments)), _errorLog(std::move(errorLog)), _seed(seed) {}

KillFigures KillRun::Run(int kills, int longestDelayMilliseconds) {
    KillFigures figures;
    // The same seed repeats the same sequence of delays, though not the exact moment at which each
    // kill lands.
    std::mt19937_64 random(_seed);
    std::uniform_int_distribution<int> delay(0, longestDelayMilliseconds);
    const std::filesystem::path& errorLog = _errorLog;
    // The state that the last killed game is known to have flushed, and the one it may have flushed unreported.
    int lastFlushed = 0;

    // The start after the last kill only loads.
    for (int start = 0; start <= kills && figures.passed(); ++start) {
        std::vector<std::string> arguments = _gameArguments;
        arguments.insert(arguments.end(), {"--child", "--flushes", start == kills ? "0" : "-1"});
        Child child(_self, arguments, errorLog);
        ++figures.starts;

        const std::optional<std::string> first = child.ReadLine();
        if (!first) {
            figures.faults.push_back(
                fmt::format("start {} did not say what it loaded (see {})", start, errorLog.string()));
            break;
        }
        const LoadedState loaded = LoadedState::FromLine(*first);
        // The two values agree in a whole save; a difference means that parts of two states were
        // mixed.
        const bool whole = loaded.coins == loaded.attempt;
        figures.wholeLoads += whole;
        if (!whole) {
            figures.faults.push_back(
                fmt::format("start {} loaded a torn state: coins {}, attempt {}", start, loaded.coins, loaded.attempt));
        }
        // If flush 7 was the last one reported, loading 7 is expected, and 8 is allowed because
        // the game may have died between finishing a flush and reporting it. Loading 5 means that
        // a finished save was lost, and 9 is more than one flush ahead, so both are faults. The
        // first start has no earlier game to explain a 1, so only 0 will do.
        if (loaded.coins == lastFlushed) {
            ++figures.atLastFlush;
        } else if (loaded.coins == lastFlushed + 1 && start > 0) {
            ++figures.oneFlushNewer;
        } else if (loaded.coins < lastFlushed) {
            ++figures.olderThanLastFlush;
            figures.faults.push_back(fmt::format("start {} loaded save {}, older than the last finished flush {}",
                                                 start, loaded.coins, lastFlushed));
        } else {
            figures.faults.push_back(fmt::format("start {} loaded save {}, newer than any the game began after {}",
                                                 start, loaded.coins, lastFlushed));
        }
        figures.setAside += loaded.setAside;
        figures.leftovers += loaded.leftovers;
        figures.unfinishedWrites += loaded.unfinished;
        // Half-written copies are counted but are no fault, since a kill in the middle of a write
        // is expected to leave them.
        if (loaded.setAside > 0 || loaded.leftovers > 0) {
            figures.faults.push_back(fmt::format("start {} set {} files aside and left {} temporary files", start,
                                                 loaded.setAside, loaded.leftovers));
        }
        lastFlushed = loaded.coins;
        if (start == kills) {
            break;
        }

        // Killed only once it is saving.
        const std::optional<std::string> firstFlush = child.ReadLine();
        if (!firstFlush || !FlushedGeneration(*firstFlush)) {
            figures.faults.push_back(fmt::format("start {} never flushed (see {})", start, errorLog.string()));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        child.Kill();
        ++figures.kills;
        // What the game had reported before it died is still in the pipe.
        std::optional<std::string> line = firstFlush;
        // Starts with the line already read, then drains the pipe until it ends, which it does
        // because the game is dead. The last number seen becomes the mark for the next start:
        // after reports of 5 and 6, the next start may load 6 or 7.
        do {
            if (const std::optional<int> generation = FlushedGeneration(*line)) {
                lastFlushed = *generation;
                ++figures.flushes;
            }
        } while ((line = child.ReadLine()));
    }
    return figures;
}

} // namespace Kills
