// Figures for the picture loader: a list of 200 rows whose pictures are all cached,
// loaded through the loader's queue, from the first request to the last callback
// (cache read, decode, callback, next request).

#include "data/ImageLoader.h"
#include "data/ImageRequest.h"
#include "data/PictureCache.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/files/PrivateStorage.h"
#include "runtime/image/ImageCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 200;

// A runtime over a storage of its own, its cache holding kPictures avatars of 128 x 128.
class CachedPictures {
public:
    CachedPictures() : folder_(fs::temp_directory_path() / ("circle-loader-bench-" + std::to_string(std::random_device{}())))
    {
        rt::RuntimeOptions options;
        options.storageDirectory = folder_.string();
        runtime_ = std::make_unique<rt::Runtime>(options);
        auto avatar = rt::BitmapData::create(128, 128, false, 0xFF6B705C);
        avatar->fillRect({32, 16, 64, 64}, 0xFFFFE8D6);
        const std::string bytes = rt::encodePng(*avatar);
        for (int i = 0; i < kPictures; ++i)
            runtime_->storage().writeAtomic(*PictureCache::fileOf(kOwner, pictToken(i), ImageRequest::SMALL), bytes);
    }
    ~CachedPictures()
    {
        ImageLoader::dispose();
        runtime_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    static constexpr const char* kOwner = "u-bench";

    rt::Runtime& runtime() { return *runtime_; }
    static std::string pictToken(int i) { return "pict-" + std::to_string(i); }

private:
    fs::path folder_;
    std::unique_ptr<rt::Runtime> runtime_;
};

void TwoHundredCachedPicturesThroughTheQueue(benchmark::State& state)
{
    CachedPictures cache;
    rt::Trackable list;
    int delivered = 0;
    const ImageCallback callback(list, "row picture", [&](const ImageRequestPtr&) { ++delivered; });
    for (auto _ : state) {
        delivered = 0;
        for (int i = 0; i < kPictures; ++i) {
            auto request = std::make_shared<ImageRequest>();
            request->user_token = CachedPictures::kOwner;
            request->pict_token = CachedPictures::pictToken(i);
            ImageLoader::loadImage(callback, request);
        }
        while (delivered < kPictures)
            cache.runtime().processEvents();
        cache.runtime().advance(16);  // one frame: lets go of the finished loads
    }
    state.counters["pictures/s"] = benchmark::Counter(kPictures, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TwoHundredCachedPicturesThroughTheQueue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
