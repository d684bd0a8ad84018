// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifEncoder.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

int WriteToFile(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *file = static_cast<QSaveFile *>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char *>(bytes), length));
}

// Browsers show a frame of 0 or 1 hundredths for a tenth of a second; 2 is the shortest kept.
constexpr int ShortestDelayCs = 2;

// A GIF colour table has a power of two entries, at least 2.
int ColourTableSize(int colours)
{
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

// The rectangle's pixels in the palette's indices, with the palette as a colour table and
// the index of its transparent entry, if any.
struct IndexedRect {
    std::vector<GifPixelType> pixels;
    std::vector<GifColorType> colours;
    int transparent = NO_TRANSPARENT_COLOR;
};

// The part of `frame` in `rect`, with the pixels that `previous` has the same made transparent.
QImage ChangedPixels(const QImage &frame, const QImage &previous, const QRect &rect)
{
    QImage part = frame.copy(rect).convertToFormat(QImage::Format_RGBA8888);
    if (previous.isNull())
        return part;
    const QImage before = previous.copy(rect).convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < part.height(); ++y) {
        auto *now = reinterpret_cast<quint32 *>(part.scanLine(y));
        const auto *then = reinterpret_cast<const quint32 *>(before.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if (now[x] == then[x])
                now[x] = 0;
        }
    }
    return part;
}

// The palette may give the transparent pixels an entry that is only nearly transparent, or
// several; they all get an entry of their own, `spare`, which the frame names transparent.
void MarkTransparent(const QImage &part, IndexedRect &out, int spare)
{
    std::size_t i = 0;
    bool any = false;
    for (int y = 0; y < part.height(); ++y) {
        const auto *pixels = reinterpret_cast<const quint32 *>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x, ++i) {
            if (pixels[x] == 0) {
                out.pixels[i] = static_cast<GifPixelType>(spare);
                any = true;
            }
        }
    }
    if (any)
        out.transparent = spare;
}

bool Quantise(liq_attr *quantiser, const QImage &part, IndexedRect &out)
{
    std::vector<void *> rows(static_cast<std::size_t>(part.height()));
    for (int y = 0; y < part.height(); ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<uchar *>(part.constScanLine(y));
    liq_image *image = liq_image_create_rgba_rows(quantiser, rows.data(), part.width(), part.height(), 0);
    if (!image)
        return false;
    liq_result *result = nullptr;
    bool done = liq_image_quantize(image, quantiser, &result) == LIQ_OK;
    if (done) {
        // No dithering: the tiles' pixels stay crisp, and a rectangle has few colours anyway.
        liq_set_dithering_level(result, 0.0f);
        out.pixels.resize(static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height()));
        done = liq_write_remapped_image(result, image, out.pixels.data(), out.pixels.size()) == LIQ_OK;
        const liq_palette *palette = liq_get_palette(result);
        // One entry more, kept for the transparent pixels.
        out.colours.assign(static_cast<std::size_t>(ColourTableSize(static_cast<int>(palette->count) + 1)), {0, 0, 0});
        for (unsigned i = 0; i < palette->count; ++i)
            out.colours[i] = {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
        MarkTransparent(part, out, static_cast<int>(palette->count));
        liq_result_destroy(result);
    }
    liq_image_destroy(image);
    return done;
}

} // namespace

GifEncoder::GifEncoder(const QString &path, QSize size) : file_(path), size_(size)
{
    if (!file_.open(QIODevice::WriteOnly)) {
        error_ = file_.errorString();
        return;
    }
    int gifError = 0;
    gif_ = EGifOpen(&file_, WriteToFile, &gifError);
    if (!gif_) {
        Failed(QStringLiteral("EGifOpen"), gifError);
        return;
    }
    quantiser_ = liq_attr_create();
    // One entry of the 256 stays free for the transparent pixels.
    liq_set_max_colors(quantiser_, 255);
    // Faster than the default at the same colours; from 8 on it drops the colours' lowest bits.
    liq_set_speed(quantiser_, 7);
    WriteHeader();
}

GifEncoder::~GifEncoder()
{
    Close();
    if (quantiser_)
        liq_attr_destroy(quantiser_);
    // Without a commit the temporary file goes, and the file at the path stays as it was.
}

void GifEncoder::Close()
{
    if (!gif_)
        return;
    int gifError = 0;
    const bool closed = EGifCloseFile(gif_, &gifError) == GIF_OK;
    gif_ = nullptr;
    if (!closed)
        Failed(QStringLiteral("EGifCloseFile"), gifError);
}

bool GifEncoder::Failed(const QString &what, int gifError)
{
    if (error_.isEmpty()) {
        error_ = file_.error() != QFileDevice::NoError ? file_.errorString()
                                                         : what + QStringLiteral(": ") + QString::fromUtf8(GifErrorString(gifError));
    }
    file_.cancelWriting();
    return false;
}

bool GifEncoder::WriteHeader()
{
    EGifSetGifVersion(gif_, true);
    if (EGifPutScreenDesc(gif_, size_.width(), size_.height(), 8, 0, nullptr) != GIF_OK)
        return Failed(QStringLiteral("EGifPutScreenDesc"), gif_->Error);
    // The Netscape block: loop for ever.
    const std::array<GifByteType, 3> loop = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK
        || EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") != GIF_OK
        || EGifPutExtensionBlock(gif_, static_cast<int>(loop.size()), loop.data()) != GIF_OK
        || EGifPutExtensionTrailer(gif_) != GIF_OK)
        return Failed(QStringLiteral("EGifPutExtension"), gif_->Error);
    return true;
}

bool GifEncoder::AddFrame(const QImage &frame, int delayMs, const QRect &changed)
{
    if (!error_.isEmpty() || !gif_)
        return false;
    if (frame.size() != size_) {
        error_ = QStringLiteral("frame of %1 x %2 in an animation of %3 x %4")
                     .arg(frame.width()).arg(frame.height()).arg(size_.width()).arg(size_.height());
        file_.cancelWriting();
        return false;
    }
    QRect rect = frames_ == 0 ? frame.rect() : changed & frame.rect();
    // A frame the same as the one before still is a frame of its own.
    if (rect.isEmpty())
        rect = QRect(0, 0, 1, 1);
    if (!WriteRect(frame, rect, delayMs))
        return false;
    previous_ = frame;
    ++frames_;
    return true;
}

bool GifEncoder::WriteDelay(int delayMs, int transparent)
{
    const int wantedMs = delayMs + delayCarryMs_;
    const int delayCs = std::max(ShortestDelayCs, (wantedMs + 5) / 10);
    delayCarryMs_ = wantedMs - delayCs * 10;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = transparent;
    GifByteType bytes[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, bytes));
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, bytes) != GIF_OK)
        return Failed(QStringLiteral("EGifPutExtension"), gif_->Error);
    return true;
}

bool GifEncoder::WriteRect(const QImage &frame, const QRect &rect, int delayMs)
{
    IndexedRect indexed;
    if (!Quantise(quantiser_, ChangedPixels(frame, previous_, rect), indexed)) {
        error_ = QStringLiteral("libimagequant could not make a palette");
        file_.cancelWriting();
        return false;
    }
    if (!WriteDelay(delayMs, indexed.transparent))
        return false;
    ColorMapObject *colours = GifMakeMapObject(static_cast<int>(indexed.colours.size()), indexed.colours.data());
    const bool described = colours
                           && EGifPutImageDesc(gif_, rect.x(), rect.y(), rect.width(), rect.height(), false, colours)
                                  == GIF_OK;
    if (colours)
        GifFreeMapObject(colours);
    if (!described)
        return Failed(QStringLiteral("EGifPutImageDesc"), gif_->Error);
    if (EGifPutLine(gif_, indexed.pixels.data(), static_cast<int>(indexed.pixels.size())) != GIF_OK)
        return Failed(QStringLiteral("EGifPutLine"), gif_->Error);
    return true;
}

bool GifEncoder::Finish()
{
    if (!gif_ || !error_.isEmpty())
        return false;
    Close();
    if (!error_.isEmpty())
        return false;
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}
