#pragma once

#include <QProxyStyle>

namespace quivora {

// The system's widget style, with two changes. The icon of the menu bar's extension
// button (the "»" shown when the menus do not fit the bar) is read from its file only
// when it is first drawn: every menu bar creates that button with its icon, and reading
// the icon file makes Qt load every image-format plugin to recognise it, for a button
// that the game's short menu bar never shows. And a menu written larger than menus
// usually are (the game's menus in full screen) keeps the room around its entries in
// the same measure as its writing, so that the menu bar grows with the game screen.
class Programmstil : public QProxyStyle {
public:
    Programmstil() = default;

    QIcon standardIcon(StandardPixmap symbol, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& inhalt,
                           const QWidget* widget) const override;
};

}  // namespace quivora
