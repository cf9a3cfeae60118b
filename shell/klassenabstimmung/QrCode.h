#pragma once

#include <QByteArray>

#include <vector>

namespace quivora {

// A QR code as a square of modules (true = dark), without the quiet zone around it.
struct QrCode {
    int breite = 0;
    std::vector<bool> module;  // row by row
    bool Dunkel(int x, int y) const { return module[static_cast<size_t>(y * breite + x)]; }
};

// The QR code of the text (an address), error correction M; empty when it does not fit.
QrCode QrCodeErzeugen(const QByteArray& text);

}  // namespace quivora
