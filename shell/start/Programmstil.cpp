#include "shell/start/Programmstil.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace quivora {
namespace {

// An icon that asks the style for the real one the first time anything about it is
// wanted, and from then on is that icon.
class SpaetesSymbol : public QIconEngine {
public:
    SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap symbol, const QWidget* widget)
        : stil_(stil), symbol_(symbol), widget_(widget)
    {
    }

    void paint(QPainter* p, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        Echt().paint(p, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Echt().pixmap(groesse, modus, zustand);
    }
    // The size comes in device pixels; the real icon is asked in logical ones.
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        return Echt().pixmap(groesse / faktor, faktor, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Echt().actualSize(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return Echt().availableSizes(modus, zustand);
    }
    // Not null: the style has this icon, and asking would read it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("SpaetesSymbol"); }
    QIconEngine* clone() const override { return new SpaetesSymbol(*this); }

private:
    const QIcon& Echt()
    {
        if (!gelesen_) {
            gelesen_ = true;
            if (stil_)
                echt_ = stil_->standardIcon(symbol_, nullptr, widget_);
        }
        return echt_;
    }

    QPointer<const QStyle> stil_;
    QStyle::StandardPixmap symbol_;
    QPointer<const QWidget> widget_;  // its direction decides which way the arrows point
    bool gelesen_ = false;
    QIcon echt_;
};

}  // namespace

QIcon Programmstil::standardIcon(StandardPixmap symbol, const QStyleOption* option, const QWidget* widget) const
{
    if (symbol == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new SpaetesSymbol(baseStyle(), symbol, widget));
    return QProxyStyle::standardIcon(symbol, option, widget);
}

QSize Programmstil::sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& inhalt,
                                     const QWidget* widget) const
{
    const QSize groesse = QProxyStyle::sizeFromContents(art, option, inhalt, widget);
    if ((art != CT_MenuBarItem && art != CT_MenuItem) || !widget)
        return groesse;
    const auto mass = [](const QFont& schrift) {
        return schrift.pointSizeF() > 0 ? schrift.pointSizeF() : qreal(schrift.pixelSize());
    };
    const qreal faktor = mass(widget->font()) / mass(QApplication::font("QMenu"));
    if (faktor < 1.05)
        return groesse;
    // The text already has its size; the margins around it grow with it.
    return inhalt + (groesse - inhalt) * faktor;
}

}  // namespace quivora
