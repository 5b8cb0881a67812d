/*
 * Encodes small bitmaps to PNG and JPEG, decodes the bytes again and compares pixels within a
 * tolerance. The other tests give the decoder headers that claim too large a size, or broken data,
 * and expect no bitmap but a message. A caller can thus tell success by the bitmap and read the
 * error otherwise, while the encoders signal failure with an empty string.
 */
#include "harness/PictureBytes.h"

#include "runtime/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {


// The largest difference in a single channel, alpha included. For 0xFF102030 and 0xFF122C30 the
// channels differ by 0, 2, 12 and 0, so the result is 12.
int channelDistance(std::uint32_t a, std::uint32_t b)
{
    int worst = 0;
    // The channels are made signed before subtracting; unsigned values would wrap round when the
    // second is larger.
    for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndTransparency)
{
    auto source = rt::BitmapData::create(3, 2, true);
    // Opaque, partly transparent and fully clear pixels, laid out row by row: index 4 goes to x =
    // 4 % 3 = 1, y = 4 / 3 = 1.
    const std::uint32_t pixels[] = {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF0000FF, 0xFFFFFFFF, 0x40102030};
    for (int i = 0; i < 6; ++i)
        source->setPixel32(i % 3, i / 3, pixels[i]);

    const std::string png = rt::encodePng(*source);
    ASSERT_FALSE(png.empty());
    const rt::DecodedImage decoded = rt::decodeImage(png);
    ASSERT_TRUE(decoded.bitmap) << decoded.error;
    EXPECT_TRUE(decoded.bitmap->transparent());
    ASSERT_EQ(decoded.bitmap->width(), 3);
    ASSERT_EQ(decoded.bitmap->height(), 2);
    for (int i = 0; i < 6; ++i)  // premultiplied storage rounds partly transparent colours a little
        EXPECT_LE(channelDistance(decoded.bitmap->getPixel32(i % 3, i / 3), pixels[i]), 4) << "pixel " << i;
}

TEST(ImageCodecTest, JpegRoundTripIsOpaqueAndClose)
{
    // A single flat colour has no edges for the lossy compression to blur, so a small tolerance is
    // enough.
    auto source = rt::BitmapData::create(16, 8, false, 0xFFCC3311);
    // -5 and 150 lie outside the usual 0 to 100 and must still give a picture instead of failing.
    for (int quality : {-5, 0, 90, 150}) {
        const std::string jpeg = rt::encodeJpeg(*source, quality);
        ASSERT_FALSE(jpeg.empty()) << quality;
        // The two bytes that open a JPEG stream.
        EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8") << quality;
    }
    const rt::DecodedImage decoded = rt::decodeImage(rt::encodeJpeg(*source, 95));
    ASSERT_TRUE(decoded.bitmap) << decoded.error;
    // JPEG stores no alpha, so the decoded bitmap must be marked opaque.
    EXPECT_FALSE(decoded.bitmap->transparent());
    EXPECT_EQ(decoded.bitmap->width(), 16);
    EXPECT_LE(channelDistance(decoded.bitmap->getPixel32(8, 4), 0xFFCC3311), 8);
}

TEST(ImageCodecTest, DisposedBitmapEncodesToNothing)
{
    auto source = rt::BitmapData::create(4, 4);
    source->dispose();
    EXPECT_EQ(rt::encodePng(*source), "");
    EXPECT_EQ(rt::encodeJpeg(*source, 80), "");
}

struct OversizeCase {
    const char* label;
    std::int32_t width;
    std::int32_t height;
};

class ImageCodecOversizeTest : public testing::TestWithParam<OversizeCase> {};

TEST_P(ImageCodecOversizeTest, RefusedFromTheHeader)
{
    // The size stands in the header, so the refusal needs no pixel data and comes before a buffer
    // of that size is worth allocating.
    const rt::DecodedImage decoded = rt::decodeImage(bmpHeader(GetParam().width, GetParam().height));
    EXPECT_EQ(decoded.bitmap, nullptr);
    EXPECT_NE(decoded.error.find("over the size limit"), std::string::npos) << decoded.error;
}

// The first two go one past the side limit. The third has 5000 x 5000 = 25 million pixels and aims
// at the total. The labels become test names, for which GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageCodecOversizeTest,
                         testing::Values(OversizeCase{"wide", rt::BitmapData::kMaxSide + 1, 1},
                                         OversizeCase{"tall", 1, rt::BitmapData::kMaxSide + 1},
                                         OversizeCase{"manypixels", 5000, 5000}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(ImageCodecTest, BrokenInputAlwaysGivesAnError)
{
    auto source = rt::BitmapData::create(32, 32, false, 0xFF00FF00);
    const std::string png = rt::encodePng(*source);
    // Nothing at all, plain text, a PNG cut in half, the first 40 bytes of a JPEG and a header
    // without pixels: the cut ones begin correctly, so the failure only shows while reading on.
    for (const std::string& bytes : {std::string(), std::string("hello, not an image"), png.substr(0, png.size() / 2),
                                     rt::encodeJpeg(*source, 80).substr(0, 40), bmpHeader(10, 10),
                                     bmpHeader(60000, 60000)}) {  // too big for the reader to even give a size
        const rt::DecodedImage decoded = rt::decodeImage(bytes);
        EXPECT_EQ(decoded.bitmap, nullptr) << bytes.size();
        EXPECT_NE(decoded.error, "") << bytes.size();
    }
}

}  // namespace
