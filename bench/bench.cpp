// What frames and saves cost, the stand-in host included, against a frame's 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/allocations.h"
#include "bench/scenes.h"
#include "core/g_save.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FRAME{100};

// Every iteration is one step of one game, so the number of iterations is fixed.
template <class Step>
void Measure(benchmark::State& state, host::Engine& engine, Step step) {
    Milliseconds total{}, worst{};
    long allocations = 0;
    for (auto _ : state) {
        const long allocations_before = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        step();
        const Milliseconds taken = std::chrono::steady_clock::now() - start;
        allocations += HeapAllocations() - allocations_before;
        total += taken;
        worst = std::max(worst, taken);
    }
    if (!engine.Ok()) {
        state.SkipWithError(engine.FailureText().c_str());
        return;
    }
    state.counters["x_real_time"] = FRAME * state.iterations() / total;
    state.counters["worst_ms"] = worst.count();
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["tagged_KiB"] =
        static_cast<double>(engine.memory.Bytes(MEMTAG_GAME) + engine.memory.Bytes(MEMTAG_LEVEL)) / 1024;
}

template <void (*Scene)(host::Engine&, int)>
void Frames(benchmark::State& state) {
    host::Engine engine(GetGameAPI);
    Scene(engine, static_cast<int>(state.range()));
    Measure(state, engine, [&] { engine.RunFrames(1); });
}

template <void (*Transfer)(const char*)>
void LevelFile(benchmark::State& state) {
    host::Engine engine(GetGameAPI);
    RestingEntities(engine, static_cast<int>(state.range()));
    engine.Call([] { WriteLevel("level.sav"); });
    Measure(state, engine, [&] { engine.Call([] { Transfer("level.sav"); }); });
}

BENCHMARK(Frames<BotsOnAFullGraph>)->Arg(64)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frames<MonstersHuntingFourPlayers>)->Arg(125)->Arg(500)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frames<RestingEntities>)->Arg(1000)->Iterations(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelFile<WriteLevel>)->Arg(1000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelFile<ReadLevel>)->Arg(1000)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
