#pragma once

#include "runtime/core/Callback.h"
#include "runtime/display/Bitmap.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct ImageRequest;
using ImageRequestPtr = std::shared_ptr<ImageRequest>;
// Receives the caller's own request back, `bitmap` set. Owned by the requester (a row,
// a clip, a screen): once that has gone, the picture is dropped instead of delivered.
using ImageCallback = rt::Callback<const ImageRequestPtr&>;

// One picture asked of ImageLoader, and handed back to its caller once decoded.
struct ImageRequest {
    static constexpr const char* SMALL = "small";
    static constexpr const char* BIG = "big";

    // The owner of the picture; names the cache folder.
    std::string user_token = "undefined";
    // The picture; names the cache file and is what the server is asked for.
    std::string pict_token = "undefined";
    // SMALL or BIG: ends the cache file's name; the server is asked the same either way.
    std::string size = SMALL;
    // The caller's own values (its clip, its screen, an earlier value), handed back untouched.
    std::map<std::string, std::any, std::less<>> fields;

    // Set by loadImage.
    ImageCallback callbackFunction;
    // Set when the picture has decoded: the picture, smoothing on.
    rt::BitmapPtr bitmap;
};
