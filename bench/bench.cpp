// What frames and saves cost, the stand-in host included, against a frame's 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "bench/allocations.h"
#include "bench/scenes.h"
#include "core/g_save.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FRAME{100};

// Every iteration is one step of one game, so the number of iterations is fixed. Only the step is timed.
void Measure(
    benchmark::State& state, host::Engine& engine, const std::function<void()>& step,
    const std::function<void()>& prepare = [] {}) {
    Milliseconds total{}, worst{};
    long allocations = 0;
    for (auto _ : state) {
        prepare();
        const long allocations_before = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        step();
        const Milliseconds taken = std::chrono::steady_clock::now() - start;
        allocations += HeapAllocations() - allocations_before;
        state.SetIterationTime(taken.count() / 1000);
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

// Left alone, the hunters pack round the players, and the more there are the closer. To compare crowds of one density,
// they go back to their places every two seconds.
void SpreadMonsters(benchmark::State& state) {
    host::Engine engine(GetGameAPI);
    const int monsters = static_cast<int>(state.range());
    MonstersHuntingFourPlayers(engine, monsters);
    int frame = 0;
    const auto spread = [&] {
        if (frame++ % 20 == 0) {
            SpreadMonstersOut(engine, monsters);
        }
    };
    Measure(
        state, engine, [&] { engine.RunFrames(1); }, spread);
}

template <void (*Transfer)(const char*)>
void LevelFile(benchmark::State& state) {
    host::Engine engine(GetGameAPI);
    RestingEntities(engine, static_cast<int>(state.range()));
    engine.Call([] { WriteLevel("level.sav"); });
    Measure(state, engine, [&] { engine.Call([] { Transfer("level.sav"); }); });
}

template <int Iterations>
void Timed(benchmark::internal::Benchmark* bench) {
    bench->Iterations(Iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Frames<BotsOnAFullGraph>)->Name("Bots")->Arg(64)->Apply(Timed<6000>);
BENCHMARK(SpreadMonsters)->Arg(125)->Arg(500)->Apply(Timed<2000>);
BENCHMARK(Frames<MonstersHuntingFourPlayers>)->Name("PackedMonsters")->Arg(125)->Arg(500)->Apply(Timed<1000>);
BENCHMARK(Frames<RestingEntities>)->Name("Resting")->Arg(1000)->Apply(Timed<50000>);
BENCHMARK(LevelFile<WriteLevel>)->Name("Save")->Arg(1000)->Apply(Timed<200>);
BENCHMARK(LevelFile<ReadLevel>)->Name("Load")->Arg(1000)->Apply(Timed<200>);

}  // namespace

BENCHMARK_MAIN();
