#pragma once

#include "questions/Dialoge.h"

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

}  // namespace quivora
