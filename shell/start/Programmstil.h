#pragma once

#include <QProxyStyle>

namespace quivora {

// The system's widget style, with one change: the icon of the menu bar's extension
// button (the "»" shown when the menus do not fit the bar) is read from its file only
// when it is first drawn. Every menu bar creates that button with its icon, and reading
// the icon file makes Qt load every image-format plugin to recognise it, for a button
// that the game's short menu bar never shows.
class Programmstil : public QProxyStyle {
public:
    Programmstil() = default;

    QIcon standardIcon(StandardPixmap symbol, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace quivora
