/*
 * Turns text into a square of dark and light modules using libqrencode.
 */
#include "shell/klassenabstimmung/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace quivora {

QrCode QrCodeErzeugen(const QByteArray& text)
{
    QrCode code;
    // Version 0 lets the library pick the smallest size that fits; the deleter frees its result on
    // every return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!qr)
        return code;
    code.breite = qr->width;
    code.module.resize(static_cast<size_t>(qr->width) * static_cast<size_t>(qr->width));
    for (size_t i = 0; i < code.module.size(); ++i)
        code.module[i] = (qr->data[i] & 1) != 0;  // bit 0 of each byte: dark module
    return code;
}

}  // namespace quivora
