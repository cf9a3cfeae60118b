/*
 * Turns the help, font and exit commands into changes on the shared window model. The class draws
 * nothing and closes nothing itself: help fills and shows a memo, a chosen font is copied to the
 * question and answer labels, and exit sets a flag in the model. Questions to the user go through
 * the dialog interface, and an empty or negative reply leaves the model as it was.
 */
#include "game/Menuebefehle.h"

namespace quivora {
namespace {

const QString kBeendenFrage = QStringLiteral("Willst du das Programm wirklich beenden?");

}  // namespace

Menuebefehle::Menuebefehle(Form1Modell& form, Dialoge& dialoge) : form_(form), dialoge_(dialoge)
{
    // Member defaults are set before this body runs, so the text names "handbuch.html" here,
    // whatever the program assigns to Handbuchort afterwards.
    form_.HilfeMemo1.Caption = HilfeZeilen(Handbuchort).join(QStringLiteral("\r\n"));
}

void Menuebefehle::Hilfe1Click()
{
    // Built again on each opening, because Handbuchort is public and may have changed since the
    // constructor filled the memo.
    form_.HilfeMemo1.Caption = HilfeZeilen(Handbuchort).join(QStringLiteral("\r\n"));
    form_.HilfeMemo1.Show();
}

void Menuebefehle::HilfeMemo1Click() { form_.HilfeMemo1.Hide(); }

void Menuebefehle::Schriftart1Click()
{
    // The font of Antwort_A stands for all seven labels as the dialog's starting value.
    const auto schrift = dialoge_.SchriftWaehlen(form_.Antwort_A.Font);
    if (!schrift)
        return;
    // The whole font is replaced on every label, so question and answers keep one common look.
    for (Steuerelement* label : {&form_.Antwort_A, &form_.Antwort_B, &form_.Antwort_C, &form_.Antwort_D,
                                 &form_.Anz_FZ1, &form_.Anz_FZ2, &form_.Anz_FZ3})
        label->Font = *schrift;
}

void Menuebefehle::Beende1Click()
{
    if (dialoge_.Bestaetigen(kBeendenFrage))
        form_.SchliessenAngefordert = true;
}

void Menuebefehle::Button_EndeClick() { Beende1Click(); }

QStringList Menuebefehle::HilfeZeilen(const QString& handbuchort)
{
    return {
        QStringLiteral("Hinweise zum Programm"),
        QString(),
        QStringLiteral("*Spielweise*"),
        QStringLiteral("Nach Programmstart wird man automatisch zum Laden einer Fragendatei aufgefordert. "
                       "Hat man eine Datei ausgewählt, kann"),
        QStringLiteral("man durch abwechselndes Klicken auf [Frage], auf die richtige Antwort und auf [Richtig] spielen."),
        QStringLiteral("Eine falsche Antwort führt zum Programmabbruch, die Gewinnsumme schrumpft auf  32.000, "
                       "1.000 oder 0 €. Der erzielte"),
        QStringLiteral("Gewinn kann jederzeit 'mitgenommen' werden, der Durchgang ist damit beendet. "
                       "Durch Klicken auf [Noch einmal]"),
        QStringLiteral("beginnt ein neues Spiel: Die Fragendatei wird neu geöffnet, und alle Fragen können wieder "
                       "gestellt werden."),
        QString(),
        QString(),
        QStringLiteral("*Joker*"),
        QStringLiteral("Jeder Joker kann nur einmal eingesetzt werden."),
        QStringLiteral("50:50      : Zwei falsche Antworten werden ausgeblendet"),
        QStringLiteral("Telefon    : Ein (vorher festgelegter) Mitschüler darf helfen"),
        QStringLiteral("Ablehnen: Die aktuelle Frage darf abgelehnt werden (mit Schalter J: Publikum – die Klasse "
                       "stimmt ab)"),
        QStringLiteral("*Tastatur*: A, B, C, D wählen die Antwort; Enter oder Leertaste drückt den Knopf mit dem "
                       "orangen Rahmen,"),
        QStringLiteral("Tab wählt einen anderen Knopf; 5, 6, 7 setzen die drei Joker ein; F11 schaltet das Vollbild "
                       "ein und aus (Schalter V), Esc verlässt es."),
        QString(),
        QStringLiteral("Weitere Hinweise siehe im 'Handbuch', zu finden in der"),
        QStringLiteral("Quivora-Hilfedatei, ") + handbuchort,
        QString(),
        QString(),
        QString(),
    };
}

}  // namespace quivora
