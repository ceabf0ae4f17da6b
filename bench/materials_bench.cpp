// A full reading of a material file far larger than any real one, and the
// list fill and the lookup over its records. The screens read the file once
// and hold it (materials/material_model.h); bench/open_screens_bench.cpp
// measures that.
#include "materials/material_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace plandor::materials;

namespace {

constexpr int recordCount = 10000;
const char* const typeCodes = "SPTB";

std::vector<Material> makeRecords() {
    std::vector<Material> records;
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i) {
        Material m;
        m.name = "SA-" + std::to_string(100 + i) + "-" + std::to_string(i % 97);
        m.type = std::string(1, typeCodes[i % 4]);
        m.chart = i % 5 == 0 ? "" : "CS-2";
        m.alloy = "K" + std::to_string(10000 + i);
        for (std::size_t k = 0; k < m.stress.size(); ++k)
            m.stress[k] = k < 14 ? 20000.0 - 500.0 * k - (i % 50) * 10 : 0.0;
        records.push_back(std::move(m));
    }
    return records;
}

// The generated file, written once and removed when the program ends.
struct Fixture {
    fs::path dir;
    std::string path;
    std::vector<Material> records = makeRecords();

    Fixture() {
        dir = fs::temp_directory_path() / ("plandor-materials-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        path = (dir / "mat-ss.txt").string();
        if (!writeFile(path, records).ok) std::abort();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_MaterialsReadFile(benchmark::State& state) {
    const std::string& path = fixture().path;
    for (auto _ : state) {
        FileContents f = readFile(path);
        if (f.records.size() != recordCount) state.SkipWithError("short read");
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_MaterialsReadFile)->Unit(benchmark::kMillisecond);

// A shell screen filling its list with pipes, then plates.
void BM_MaterialsFillList(benchmark::State& state) {
    const std::string& path = fixture().path;
    for (auto _ : state) {
        const std::vector<std::string> names = namesOfTypes(readFile(path).records, "PS");
        if (names.size() != recordCount / 2) state.SkipWithError("wrong list");
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_MaterialsFillList)->Unit(benchmark::kMillisecond);

// Picking the last material of the file, interpolating at 625 °F.
void BM_MaterialsLookup(benchmark::State& state) {
    const std::string& path = fixture().path;
    const std::string name = fixture().records.back().name;
    for (auto _ : state) {
        const Allowable a = lookup(readFile(path).records, name, 625, true);
        if (!a.found) state.SkipWithError("not found");
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_MaterialsLookup)->Unit(benchmark::kMillisecond);

// Rewriting the whole file, as the editor does after every change.
void BM_MaterialsWriteFile(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string path = (f.dir / "rewritten.txt").string();
    for (auto _ : state) {
        const WriteResult w = writeFile(path, f.records);
        if (!w.ok) state.SkipWithError(w.error.c_str());
    }
}
BENCHMARK(BM_MaterialsWriteFile)->Unit(benchmark::kMillisecond);

}  // namespace
