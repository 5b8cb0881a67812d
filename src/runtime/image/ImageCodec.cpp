/*
 * Turns encoded image bytes into bitmaps and back through Qt. Decoding checks the size an image
 * declares before its pixels are read, so an oversized one is refused early; failure gives a null
 * bitmap and a message. Both encoders share encode(), which gives an empty string when it fails.
 */
#include "runtime/image/ImageCodec.h"

#include "display/BitmapDataAccess.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace rt {
namespace {

// Room for the largest buffer the runtime makes at 4 bytes a pixel, in megabytes;
// decoders refuse allocations over it, which covers formats that give no size up front.
constexpr int kAllocationLimitMb = static_cast<int>((BitmapData::kMaxPixels * 4 + (1 << 20) - 1) >> 20);

// The product is taken in 64 bits, because two sides multiplied as int could overflow before the
// comparison.
bool withinLimits(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= BitmapData::kMaxSide &&
           size.height() <= BitmapData::kMaxSide &&
           static_cast<std::int64_t>(size.width()) * size.height() <= BitmapData::kMaxPixels;
}

std::string sizeText(const QSize& size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

std::string encode(const BitmapData& bitmap, const char* format, int quality)
{
    const QImage& image = detail::BitmapDataAccess::image(bitmap);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An opaque bitmap is saved without an alpha channel.
    const bool saved = bitmap.transparent() ? image.save(&buffer, format, quality)
                                            : image.convertToFormat(QImage::Format_RGB32).save(&buffer, format, quality);
    return saved ? bytes.toStdString() : std::string{};
}

}  // namespace

DecodedImage decodeImage(std::string_view bytes)
{
    QImageReader::setAllocationLimit(kAllocationLimitMb);  // process-wide and cheap to repeat

    // fromRawData() copies nothing, so `bytes` must stay valid until the reader is done, which is
    // within this call.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the image. A quarter turn swaps width and height, but the
    // limits are the same for both sides, so the check below still holds.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {nullptr, "not an image in a known format"};
    // Some formats give no size up front. Those pass here and are left to the allocation limit and
    // to wrap().
    const QSize declared = reader.size();
    if (declared.isValid() && !withinLimits(declared))
        return {nullptr, "image of " + sizeText(declared) + " is over the size limit"};

    QImage image;
    if (!reader.read(&image))
        return {nullptr, "image does not decode: " + reader.errorString().toStdString()};
    BitmapDataPtr bitmap = detail::BitmapDataAccess::wrap(image, image.hasAlphaChannel());
    if (!bitmap)
        return {nullptr, "image of " + sizeText(image.size()) + " is over the size limit"};
    return {std::move(bitmap), {}};
}

// A quality of 150 becomes 100, and -1 becomes 0 instead of Qt's default.
std::string encodeJpeg(const BitmapData& bitmap, int quality) { return encode(bitmap, "JPEG", std::clamp(quality, 0, 100)); }

// Here -1 does ask Qt for its default setting.
std::string encodePng(const BitmapData& bitmap) { return encode(bitmap, "PNG", -1); }

}  // namespace rt
