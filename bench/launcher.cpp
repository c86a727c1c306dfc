// Runs benchmark programs interleaved, round after round, and prints per program the median,
// minimum and maximum of its wall time, its peak RSS and every "key=value" it reported.
//
//   bench_launcher RUNS WARMUP RAW.csv NAME=PROGRAM[ ARG...] [NAME=PROGRAM[ ARG...] ...]
//
// Arguments are split at spaces. Output lines: NAME KEY MEDIAN MIN MAX COUNT.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string Name;
    std::vector<std::string> Argv;
    std::map<std::string, std::vector<long long>> Samples;
};

std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// One run: its wall time, peak RSS and reported values; false when it failed.
bool RunOnce(const Program& program, std::vector<std::pair<std::string, long long>>& values) {
    int out[2];
    if (::pipe(out) != 0) {
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& arg : program.Argv) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execvp(argv[0], argv.data());
        std::perror(argv[0]);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto ended = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.Name.c_str(), status);
        return false;
    }
    values.emplace_back(
        "wall_us", std::chrono::duration_cast<std::chrono::microseconds>(ended - started).count());
    values.emplace_back("maxrss_kb", usage.ru_maxrss);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            values.emplace_back(line.substr(0, equals), std::atoll(line.c_str() + equals + 1));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS WARMUP RAW.csv NAME=PROGRAM[ ARG...]...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::ofstream raw(argv[3]);
    raw << "program,round,key,value\n";
    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        const std::string spec = argv[i];
        const auto equals = spec.find('=');
        programs.push_back({spec.substr(0, equals), SplitAtSpaces(spec.substr(equals + 1)), {}});
    }

    for (int round = 0; round < warmup + runs; ++round) {
        // Each round starts with the next program, so none always runs right after another.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(k + static_cast<std::size_t>(round)) % programs.size()];
            std::vector<std::pair<std::string, long long>> values;
            if (!RunOnce(program, values)) {
                return 1;
            }
            if (round < warmup) {
                continue;
            }
            // A key reported several times in one run (repeated clicks) gives several samples.
            for (const auto& [key, value] : values) {
                program.Samples[key].push_back(value);
                raw << program.Name << ',' << round - warmup << ',' << key << ',' << value << '\n';
            }
        }
    }

    for (Program& program : programs) {
        for (auto& [key, values] : program.Samples) {
            std::sort(values.begin(), values.end());
            const std::size_t n = values.size();
            const long long median =
                n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
            std::printf("%s %s %lld %lld %lld %zu\n", program.Name.c_str(), key.c_str(), median,
                        values.front(), values.back(), n);
        }
    }
    return 0;
}
