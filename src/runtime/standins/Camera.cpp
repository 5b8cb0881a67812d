/*
 * Plays a camera from a folder of pictures, or from a moving test pattern when no picture can be
 * used. Permission has to be granted before start, which creates the preview bitmap, loads the
 * frames and starts a timer. Each timer tick advances the frame index and redraws into that same
 * bitmap, so whoever holds it sees the picture change. The list of camera names and the selection
 * are kept apart from this and do not affect what is drawn.
 */
#include "runtime/standins/Camera.h"

#include "display/BitmapDataAccess.h"
#include "runtime/core/Log.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/services/CallLater.h"
#include "runtime/standins/PictureFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

constexpr int kMaxFolderFrames = 32;

// Decodes a picture and scales it to cover the preview, cut to its centre.
QImage previewFrame(const QString& path, int width, int height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const DecodedImage decoded = decodeImage(file.readAll().toStdString());
    if (!decoded.bitmap) {
        log::warn("FolderCamera", QFileInfo(path).fileName().toStdString() + " skipped: " + decoded.error);
        return {};
    }
    // Expanding makes the scaled picture at least as large as the preview on both sides. A 400 by
    // 200 picture for a 100 by 100 preview becomes 200 by 100, and the copy starts at x 50.
    const QImage scaled = detail::BitmapDataAccess::image(*decoded.bitmap)
                              .scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - width) / 2, (scaled.height() - height) / 2, width, height);
}

// Colour bars that scroll a little every frame, with a white block crossing them.
void drawTestPattern(QImage& target, std::uint64_t frame)
{
    static constexpr std::array<QRgb, 7> kBars = {0xFFC0C0C0, 0xFFC0C000, 0xFF00C0C0, 0xFF00C000,
                                                  0xFFC000C0, 0xFFC00000, 0xFF0000C0};
    const int width = target.width();
    // At least 1, or the loop below would not advance on a target narrower than seven pixels.
    const int barWidth = std::max(1, width / static_cast<int>(kBars.size()));
    const int shift = static_cast<int>((frame * 4) % static_cast<std::uint64_t>(width));
    QPainter p(&target);
    for (int x = 0; x < width; x += barWidth) {
        // With a width of 70, bars are 10 wide; at frame 5 the shift is 20, so x 0 shows bar 2 and
        // the bars move left. The white block moves right, 8 pixels a frame.
        const int bar = ((x + shift) / barWidth) % static_cast<int>(kBars.size());
        p.fillRect(x, 0, barWidth, target.height(), QColor::fromRgba(kBars[static_cast<std::size_t>(bar)]));
    }
    const int block = std::max(1, target.height() / 6);
    p.fillRect(static_cast<int>((frame * 8) % static_cast<std::uint64_t>(width)), (target.height() - block) / 2, block, block,
               Qt::white);
}

}  // namespace

// The preview doubles as the running state: it is set from start until stop and null otherwise.
struct FolderCamera::Impl {
    Options options;
    Permission permission = Permission::Unknown;
    std::string selected;
    BitmapDataPtr preview;
    std::vector<QImage> frames;
    std::uint64_t frameIndex = 0;
    QTimer timer;

    void loadFrames()
    {
        frames.clear();
        for (const std::string& path : pictureFiles(options.folder)) {
            // The limit counts decoded frames, so skipped pictures do not use it up. All frames
            // are held in memory, already scaled.
            if (static_cast<int>(frames.size()) == kMaxFolderFrames)
                break;
            QImage frame = previewFrame(QString::fromStdString(path), options.width, options.height);
            if (!frame.isNull())
                frames.push_back(std::move(frame));
        }
    }

    void draw()
    {
        QImage& target = detail::BitmapDataAccess::writableImage(*preview);
        if (frames.empty()) {
            drawTestPattern(target, frameIndex);
            return;
        }
        QPainter p(&target);
        // Source mode replaces the old pixels outright; a see-through part of a picture would
        // otherwise let the previous frame show.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, frames[frameIndex % frames.size()]);
    }
};

FolderCamera::FolderCamera(Options options) : impl_(std::make_unique<Impl>())
{
    impl_->options = std::move(options);
    // The timer lives in Impl and goes with the camera, which also ends this connection and its
    // captured pointer.
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] { advanceFrame(); });
}

FolderCamera::~FolderCamera() = default;

void FolderCamera::requestPermission(Callback<bool> done)
{
    // The answer is copied now, so a later setPermissionAnswer does not alter this request. The
    // permission changes at once, while the callback waits for the event loop.
    const bool granted = impl_->options.permissionAnswer;
    impl_->permission = granted ? Permission::Granted : Permission::Denied;
    callLater([done = std::move(done), granted] { done(granted); });
}

BitmapDataPtr FolderCamera::start()
{
    if (impl_->permission != Permission::Granted) {
        log::warn("FolderCamera::start", "camera permission not granted");
        return nullptr;
    }
    // Starting again while running hands back the same bitmap, without reloading the folder or
    // restarting the count.
    if (impl_->preview)
        return impl_->preview;
    impl_->preview = BitmapData::create(impl_->options.width, impl_->options.height, false, 0xFF000000u);
    if (!impl_->preview) {
        log::error("FolderCamera::start", "preview size out of range");
        return nullptr;
    }
    impl_->loadFrames();
    impl_->frameIndex = 0;
    impl_->draw();
    // The timer needs an event loop; without an application the preview stays on its first frame.
    // The interval is in whole milliseconds, at least 1: 0.04 seconds gives 40.
    if (QCoreApplication::instance())
        impl_->timer.start(std::max(1, static_cast<int>(std::lround(impl_->options.frameSeconds * 1000))));
    return impl_->preview;
}

// A clone, so later ticks do not draw over the captured picture.
BitmapDataPtr FolderCamera::captureFrame() const { return impl_->preview ? impl_->preview->clone() : nullptr; }

void FolderCamera::stop()
{
    // The next start creates a new bitmap and reads the folder again.
    impl_->timer.stop();
    impl_->preview = nullptr;
}

bool FolderCamera::running() const { return impl_->preview != nullptr; }

// Affects the next requestPermission only, whereas setPermission changes the current state
// directly.
void FolderCamera::setPermissionAnswer(bool granted) { impl_->options.permissionAnswer = granted; }

void FolderCamera::setPermission(Permission permission) { impl_->permission = permission; }

Permission FolderCamera::permission() const { return impl_->permission; }

std::vector<std::string> FolderCamera::names() const { return impl_->options.names; }

void FolderCamera::setNames(std::vector<std::string> names)
{
    impl_->options.names = std::move(names);
    // A selection still in the new list is kept; otherwise it is cleared and selected falls back
    // to the first name.
    if (!select(impl_->selected))
        impl_->selected.clear();
}

bool FolderCamera::select(const std::string& name)
{
    const auto& names = impl_->options.names;
    if (std::find(names.begin(), names.end(), name) == names.end())
        return false;
    impl_->selected = name;
    return true;
}

std::string FolderCamera::selected() const
{
    if (!impl_->selected.empty())
        return impl_->selected;
    return impl_->options.names.empty() ? std::string() : impl_->options.names.front();
}

void FolderCamera::advanceFrame()
{
    // Without a usable preview the frame index stands still too.
    if (!impl_->preview || impl_->preview->disposed())
        return;
    ++impl_->frameIndex;
    impl_->draw();
}

}  // namespace rt
