#pragma once

#include "questions/Dialoge.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace quivora {

// Plain model of one named control: only the properties that the logic reads or
// writes. The shell draws a widget from it after every event.
struct Steuerelement {
    bool Visible = true;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Caption;  // caption of labels and buttons, text of edit fields and memos
    Schrift Font;
    std::optional<Farbe> Color;  // background colour; none = transparent / system colour
    QString Hint;
    // Set by the logic when the control is to take the keyboard focus; the shell
    // gives the focus and clears the request.
    bool FokusAnfordern = false;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void Platz(int left, int top, int width, int height)
    {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
};

// A list control (combo box): its entries, the selected index (-1 none) and its text.
struct Liste : Steuerelement {
    QStringList Items;
    int ItemIndex = -1;
    // Set by the logic to drop the list down; the shell opens it and clears the request.
    bool AufklappenAnfordern = false;
};

// An edit field with a typing limit (0 = none).
struct Eingabefeld : Steuerelement {
    int MaxLength = 0;
};

struct Zeitgeber {
    bool Enabled = false;
    int Interval = 0;  // milliseconds
};

struct Menuepunkt {
    QString Caption;
    bool Visible = true;
    bool Enabled = true;
};

// The control's place in client pixels.
inline QRect Rechteck(const Steuerelement& s) { return QRect(s.Left, s.Top, s.Width, s.Height); }

// The text of a label or memo as lines ending in LF, as widgets and painters take them:
// CR LF, a lone CR and a lone LF each end a line.
inline QString Zeilentext(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace quivora
