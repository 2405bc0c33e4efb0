// quorble-music-cost: what the background music costs the game, measured
// side by side for SDL_mixer's own MIDI player ("live": the synthesizer
// runs on the audio thread for as long as the music plays) and the loop
// the game renders once ("loop"), with an open device playing nothing
// ("none") as the reference.
//
//   quorble-music-cost [seconds=20] [rounds=5]
//
// Every round starts one fresh process per way, in turn, that opens the
// sound device, starts the music and lets it play for `seconds` on SDL's
// disk driver at its real-time pace. Each reports how long the call that
// starts the music took (the UI thread's wait), how soon the first sound
// reached the device, the processor time the whole process used from just
// before that call to the end, and its resident memory at the end.
#include "assets/sound_clips.h"
#include "platform/qt/sound_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// User and system processor time of the whole process, in seconds.
double ProcessorSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// SDL_mixer playing the tune itself, as the game did before.
void StartLiveMusic(quorble::assets::Bytes tune)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024);
    Mix_Init(MIX_INIT_MID);
    Mix_SetSoundFonts(quorble::SoundPlayer::GeneralMidiSoundFont);
    Mix_AllocateChannels(16);
    if (!tune.empty())
        Mix_PlayMusic(Mix_LoadMUS_RW(SDL_RWFromConstMem(tune.data(), static_cast<int>(tune.size())), 1), -1);
}

// Milliseconds from `start` until the device file holds a sound, polling
// from `offset` on; -1 when nothing sounds within `limit` ms.
double FirstSound(const std::string& file, Clock::time_point start, double limit)
{
    std::ifstream in;
    std::streamoff at = 0;
    while (Since(start) < limit) {
        if (!in.is_open())
            in.open(file, std::ios::binary);
        in.clear();
        in.seekg(at);
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            at += sizeof sample;
            if (sample != 0)
                return Since(start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}

int Child(const std::string& way, double seconds)
{
    const std::string file = "/tmp/quorble-music-cost-" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const quorble::assets::Bytes tune = quorble::assets::Sounds().backgroundMusic;
    quorble::SoundPlayer player;

    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    if (way == "live")
        StartLiveMusic(tune);
    else if (way == "loop")
        player.PlayMusic(tune);
    else
        StartLiveMusic({});
    const double callMs = Since(start);
    const double firstMs = way == "none" ? 0 : FirstSound(file, start, seconds * 1000);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds) - (Clock::now() - start));
    const double processor = ProcessorSeconds() - processorBefore;
    const long resident = ResidentKilobytes();
    std::printf("%f %f %f %ld\n", callMs, firstMs, processor, resident);
    std::fflush(stdout);
    std::remove(file.c_str());
    std::_Exit(0);
}

struct Figures {
    std::vector<double> callMs, firstMs, processor, residentMb;
};

std::vector<double> Run(const char* self, const std::string& way, double seconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self, self, "--child", way.c_str(), std::to_string(seconds).c_str(), nullptr);
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    std::vector<double> values(4, 0);
    std::sscanf(text.c_str(), "%lf %lf %lf %lf", &values[0], &values[1], &values[2], &values[3]);
    return values;
}

std::string Spread(std::vector<double> values, const char* format)
{
    std::sort(values.begin(), values.end());
    char text[128];
    const double median = values.size() % 2 ? values[values.size() / 2]
                                            : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
    std::snprintf(text, sizeof text, format, values.front(), median, values.back());
    return text;
}

std::vector<double> Ratios(const std::vector<double>& over, const std::vector<double>& under)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < over.size(); ++i)
        ratios.push_back(under[i] > 0 ? over[i] / under[i] : 0);
    return ratios;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child")
        return Child(argv[2], std::atof(argv[3]));
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::vector<std::string> ways = {"none", "live", "loop"};
    std::map<std::string, Figures> figures;
    for (int round = 1; round <= rounds; ++round)
        for (const std::string& way : ways) {
            const std::vector<double> v = Run(argv[0], way, seconds);
            std::fprintf(stderr, "round %d %-4s call %.1f ms, first sound %.0f ms, processor %.3f s, resident %.1f MB\n",
                         round, way.c_str(), v[0], v[1], v[2], v[3] / 1024);
            figures[way].callMs.push_back(v[0]);
            figures[way].firstMs.push_back(v[1]);
            figures[way].processor.push_back(v[2]);
            figures[way].residentMb.push_back(v[3] / 1024);
        }
    std::printf("%d rounds of %.0f s; min / median / max\n", rounds, seconds);
    for (const std::string& way : ways) {
        const Figures& f = figures[way];
        std::printf("%-4s  call %s ms  first sound %s ms  processor %s s  resident %s MB\n", way.c_str(),
                    Spread(f.callMs, "%.1f / %.1f / %.1f").c_str(), Spread(f.firstMs, "%.0f / %.0f / %.0f").c_str(),
                    Spread(f.processor, "%.3f / %.3f / %.3f").c_str(),
                    Spread(f.residentMb, "%.1f / %.1f / %.1f").c_str());
    }
    const Figures& live = figures["live"];
    const Figures& loop = figures["loop"];
    std::printf("loop / live, same round:  call %s  processor %s  resident %s\n",
                Spread(Ratios(loop.callMs, live.callMs), "%.3f / %.3f / %.3f").c_str(),
                Spread(Ratios(loop.processor, live.processor), "%.2f / %.2f / %.2f").c_str(),
                Spread(Ratios(loop.residentMb, live.residentMb), "%.2f / %.2f / %.2f").c_str());
    return 0;
}
