// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebpEncoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <QSaveFile>

namespace {

// libwebp's lossless effort, 0 to 9: a replay's frames differ in a few cells and a caption,
// and more effort shrinks them little for twice the time.
constexpr int LosslessLevel = 1;

} // namespace

WebpEncoder::WebpEncoder(const QString &path, QSize size) : path_(path), size_(size)
{
    // Opened now, so that a path that cannot be written fails before any frame is drawn. The
    // file itself is written whole at the end.
    QSaveFile probe(path_);
    if (!probe.open(QIODevice::WriteOnly)) {
        error_ = probe.errorString();
        return;
    }
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) {
        error_ = QStringLiteral("libwebp: wrong version");
        return;
    }
    options.anim_params.loop_count = 0;
    // Only the first frame whole, as in the GIF: key frames would make the file many times larger.
    options.kmax = 0;
    options.allow_mixed = 0;
    encoder_ = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!encoder_)
        error_ = QStringLiteral("libwebp: no encoder for %1 x %2").arg(size.width()).arg(size.height());
}

WebpEncoder::~WebpEncoder()
{
    if (encoder_)
        WebPAnimEncoderDelete(encoder_);
}

bool WebpEncoder::Failed(const QString &what)
{
    if (error_.isEmpty()) {
        const char *reason = encoder_ ? WebPAnimEncoderGetError(encoder_) : nullptr;
        error_ = what + (reason && *reason ? QStringLiteral(": ") + QString::fromUtf8(reason) : QString());
    }
    return false;
}

bool WebpEncoder::AddFrame(const QImage &frame, int delayMs, const QRect &)
{
    if (!error_.isEmpty())
        return false;
    if (frame.size() != size_)
        return Failed(QStringLiteral("frame of %1 x %2 in an animation of %3 x %4")
                          .arg(frame.width()).arg(frame.height()).arg(size_.width()).arg(size_.height()));
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, LosslessLevel) || !WebPPictureInit(&picture))
        return Failed(QStringLiteral("libwebp: wrong version"));
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    picture.use_argb = 1;
    picture.width = rgba.width();
    picture.height = rgba.height();
    bool added = WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()))
                 && WebPAnimEncoderAdd(encoder_, &picture, timestampMs_, &config);
    WebPPictureFree(&picture);
    if (!added)
        return Failed(QStringLiteral("WebPAnimEncoderAdd"));
    timestampMs_ += delayMs;
    ++frames_;
    return true;
}

bool WebpEncoder::Finish()
{
    if (!error_.isEmpty() || !encoder_)
        return false;
    WebPData data;
    WebPDataInit(&data);
    // A last, empty call gives the last frame its length.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, timestampMs_, nullptr) || !WebPAnimEncoderAssemble(encoder_, &data))
        return Failed(QStringLiteral("WebPAnimEncoderAssemble"));
    QSaveFile file(path_);
    bool written = file.open(QIODevice::WriteOnly)
                   && file.write(reinterpret_cast<const char *>(data.bytes), static_cast<qint64>(data.size))
                          == static_cast<qint64>(data.size)
                   && file.commit();
    WebPDataClear(&data);
    if (!written)
        error_ = file.errorString();
    return written;
}
