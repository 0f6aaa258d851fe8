// The renderer as a whole process, beside the least Qt program that writes a
// PDF page: start-up, 100 pages in one run, PNG at 300 and 1200 dpi. Wall
// time per run; peak_MB is the largest resident size a run reached.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDesigns.h"
#include "model/DataDir.h"
#include "model/DesignList.h"

extern char** environ;

namespace {
// A data directory holding the 1 mm grid once and then 100 times more, as saved designs.
const std::string& BenchHome() {
  static const std::string home = [] {
    char tmpl[] = "/tmp/tesselor-bench-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    SetDataDir(dir);
    SavedDesigns.Clear();
    const auto grid = MillimetreGrid();
    SavedDesigns.AddCopy(*grid, "1 mm grid");
    for (int i = 1; i <= 100; ++i) SavedDesigns.AddCopy(*grid, "grid " + std::to_string(i));
    if (!WriteSavedDesigns()) std::abort();
    SavedDesigns.Clear();
    SetDataDir("");
    return dir;
  }();
  return home;
}

// Runs the command to its end; false when it failed. peakKB: its largest resident size.
bool RunOnce(const std::vector<std::string>& args, long& peakKB) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  peakKB = std::max(peakKB, usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ProcessLoop(benchmark::State& st, const std::vector<std::string>& args) {
  long peakKB = 0;
  for (auto _ : st)
    if (!RunOnce(args, peakKB)) {
      st.SkipWithError("the command failed");
      return;
    }
  st.counters["peak_MB"] = double(peakKB) / 1024;
}

std::vector<std::string> Render(std::vector<std::string> more) {
  std::vector<std::string> args{TESSELOR_RENDER, "--home", BenchHome(), "--printable", "200x287"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void BM_ProcessBareQtPdf(benchmark::State& st) { ProcessLoop(st, {BARE_QT_PDF, "/tmp/tesselor-bench-bare.pdf"}); }
BENCHMARK(BM_ProcessBareQtPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1 mm grid page to PDF.
void BM_ProcessRenderPdf(benchmark::State& st) {
  ProcessLoop(st, Render({"--saved", "1 mm grid", "--out", "/tmp/tesselor-bench.pdf"}));
}
BENCHMARK(BM_ProcessRenderPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 saved designs, each drawn: about 100 pages' time plus one start.
void BM_ProcessRender100Pages(benchmark::State& st) {
  ProcessLoop(st, Render({"--all-saved", "--out", "/tmp/tesselor-bench-100.pdf"}));
}
BENCHMARK(BM_ProcessRender100Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 copies of one design: drawn once, painted 100 times.
void BM_ProcessRender100Copies(benchmark::State& st) {
  ProcessLoop(st, Render({"--saved", "1 mm grid", "--copies", "100", "--out", "/tmp/tesselor-bench-copies.pdf"}));
}
BENCHMARK(BM_ProcessRender100Copies)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 1 mm grid page to PNG at the resolution given.
void BM_ProcessRenderPng(benchmark::State& st) {
  ProcessLoop(st, Render({"--saved", "1 mm grid", "--dpi", std::to_string(st.range(0)), "--out",
                          "/tmp/tesselor-bench.png"}));
}
BENCHMARK(BM_ProcessRenderPng)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
