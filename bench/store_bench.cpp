// Figures for the store's read cache: `User::ROLE()` read 10,000 times from a signed-in
// user's record, with the cache and without.
//
// "uncached" is the store as it was before it kept reads in memory: each read one SQLite
// query and one parse of the whole record, over the connection opened once at start-up
// (KeyValueStore::ReadCache::Bypass, which exists for this). Opening a fresh store for
// each read instead would also charge the open and the integrity check, which reads never
// paid, and overstate the gain. Compare the medians:
//   build/bench/store_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "data/LocalDataManager.h"
#include "data/User.h"

#include "runtime/app/Runtime.h"
#include "runtime/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kReads = 10'000;

// A signed-in user's record, with every field the accessors read.
rt::Record signedInRecord()
{
    return {
        {"user_token", "u-5f1c2a9e"}, {"language", "fr"}, {"firstname", "Camille"},
        {"lastname", "Durand"}, {"email", "camille.durand@example.com"}, {"role", "dc"},
        {"team_token", "t-0042"}, {"team_name", "Lyon Nord"}, {"group_token", "g-0007"},
        {"group_name", "Rhône-Alpes"}, {"circle_token", "c-0001"}, {"circle_name", "France"},
        {"maxime", "Chaque visite compte."}, {"poste", "Déléguée commerciale"}, {"agence", "Lyon"},
        {"fenrow_token", "F-1187"}, {"fonction_token", "fn-03"}, {"pict_token", "p-77d0"},
        {"period", "T2"}, {"periods", "W,M,T,S,Y"}, {"record", "1280"},
        {"objectif", "1500"}, {"score", "1175"}, {"current_version", "4.2.1"},
        {"profile_updated", 1}, {"use_groseilles", 1}, {"use_group", 1},
        {"use_by_fonction", 0}, {"ranking_type", 2}, {"pellum_member", 0}
    };
}

// A runtime over a storage of its own, the app's store holding a signed-in user.
class SignedInUser {
public:
    explicit SignedInUser(rt::KeyValueStore::ReadCache readCache)
        : folder_(fs::temp_directory_path() / ("circle-store-bench-" + std::to_string(std::random_device{}())))
    {
        rt::RuntimeOptions options;
        options.storageDirectory = folder_.string();
        runtime_ = std::make_unique<rt::Runtime>(options);
        store_ = std::make_unique<LocalDataManager>(readCache);
        LocalDataManager::setLocalData(LocalDataManager::USER, signedInRecord());
    }
    ~SignedInUser()
    {
        store_.reset();
        runtime_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

private:
    fs::path folder_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<LocalDataManager> store_;
};

void TenThousandRoleReads(benchmark::State& state, rt::KeyValueStore::ReadCache readCache)
{
    SignedInUser user(readCache);
    if (User::ROLE() != "dc") {
        state.SkipWithError("the user record was not stored");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < kReads; ++i)
            benchmark::DoNotOptimize(User::ROLE());
    state.counters["reads/s"] = benchmark::Counter(kReads, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(TenThousandRoleReads, cached, rt::KeyValueStore::ReadCache::On)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TenThousandRoleReads, uncached, rt::KeyValueStore::ReadCache::Bypass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
