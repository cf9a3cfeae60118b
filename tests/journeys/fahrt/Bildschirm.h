#pragma once

// What the display server itself shows, for the journeys to check that a window really
// reaches the screen, beyond what Qt paints into it.

#include <QImage>
#include <QString>

#include <functional>

namespace quivora::test {

// A screenshot of the whole screen from the display server: on X11 the root window, on
// Wayland one by weston-screenshooter (weston runs with --debug). A null image, with the
// reason in *fehler, where none can be had.
QImage Bildschirmfoto(QString* fehler = nullptr);

// The number of pixels of exactly that colour (0xRRGGBB).
int Pixelzahl(const QImage& bild, QRgb farbe);

// Takes screenshots until one meets the condition, for at most 15 s, keeping the
// event loop running meanwhile. The last one is kept as <name>.png in the folder
// $QUIVORA_FAHRT_AUSGABE, when set.
bool BildschirmZeigt(const QString& name, const std::function<bool(const QImage&)>& bedingung);

}  // namespace quivora::test
