// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Animations read back with their own formats' libraries, not with the code that wrote them.

#include <gif_lib.h>
#include <webp/demux.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <vector>

// `error` is empty on success. On a failure, the fields read before it keep their values.
struct DecodedAnimation {
    QSize size;
    int frameCount = 0;
    // The whole picture after the first and after the last frame, ARGB32.
    QImage first;
    QImage last;
    std::vector<int> delaysMs;
    QString error;
};

// Lays each frame's rectangle over the picture so far, as a viewer does with frames that
// leave the picture in place.
inline DecodedAnimation ReadGif(const QString &path)
{
    DecodedAnimation read;
    int error = 0;
    // encodeName converts the path to the local file system's encoding.
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) {
        read.error = GifErrorString(error);
        return read;
    }
    // DGifSlurp reads every frame into SavedImages before any frame is composed.
    if (DGifSlurp(gif) != GIF_OK) {
        read.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return read;
    }
    read.size = QSize(gif->SWidth, gif->SHeight);
    read.frameCount = gif->ImageCount;
    QImage canvas(read.size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        const GifImageDesc &desc = image.ImageDesc;
        // A frame's own colour map is used in place of the global one when it has one.
        const ColorMapObject *colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif, i, &control);
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                // A transparent index leaves the pixel of the picture so far, which is how an
                // unchanged part carries over from the earlier frame.
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = colours->Colors[index];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        // GIF delays are in hundredths of a second. For example, 34 becomes 340 ms.
        read.delaysMs.push_back(control.DelayTime * 10);
        if (i == 0)
            read.first = canvas.copy();
    }
    read.last = canvas;
    DGifCloseFile(gif, &error);
    return read;
}

inline DecodedAnimation ReadWebp(const QString &path)
{
    DecodedAnimation read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    const QByteArray bytes = file.readAll();
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA; // QImage's ARGB32 on a little-endian machine
    WebPAnimDecoder *decoder = WebPAnimDecoderNew(&data, &options);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder, &info)) {
        read.error = "not an animated WebP";
        WebPAnimDecoderDelete(decoder);
        return read;
    }
    read.size = QSize(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height));
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t *pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            read.error = "a frame could not be decoded";
            break;
        }
        // A frame's timestamp is when it ends.
        read.delaysMs.push_back(timestamp - previous);
        // For example, frames ending at 500 and 600 ms give delays of 500 and 100.
        previous = timestamp;
        // The decoder owns `pixels` and reuses the buffer on the next call, so the frame is copied
        // out.
        const QImage frame = QImage(pixels, read.size.width(), read.size.height(), QImage::Format_ARGB32).copy();
        if (read.frameCount == 0)
            read.first = frame;
        read.last = frame;
        ++read.frameCount;
    }
    WebPAnimDecoderDelete(decoder);
    return read;
}
