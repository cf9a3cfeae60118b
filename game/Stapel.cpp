/*
 * Holds one table of the painted controls and answers from it what lies where. The table's order
 * is the stacking order: Stapel hands it out bottom first, and Treffer walks it backwards to find
 * the topmost control under a point. Entries hold member pointers instead of addresses, so the
 * same constant table serves any Form1Modell passed in.
 */
#include "game/Stapel.h"

namespace quivora {
namespace {

using M = Form1Modell;
using Art = Ebenenart;

constexpr Ebene Bild(const char* name, Steuerelement Form1Modell::*glied, char bild, bool gruen)
{
    // The values are positional and must follow the field order of Ebene; a field inserted there
    // shifts them in all four helpers.
    return {name, glied, Art::Antwortbild, bild, gruen};
}

constexpr Ebene Label(const char* name, Steuerelement Form1Modell::*glied, bool transparent, bool links = false)
{
    return {name, glied, Art::Text, 0, false, transparent, links};
}

// A question or answer label: transparent, centred, its text set into the frame.
constexpr Ebene Satzlabel(const char* name, Steuerelement Form1Modell::*glied)
{
    return {name, glied, Art::Text, 0, false, true, false, true};
}

constexpr Ebene Form(const char* name, Steuerelement Form1Modell::*glied, Art art) { return {name, glied, art}; }

// Moving an entry changes both what covers what and which control gets the mouse. Each yellow
// picture lies under its green one, and both lie under the answer's label.
constexpr Ebene kEbenen[] = {
    Form("Hintergrundbild", &M::Hintergrundbild, Art::Hintergrund),
    Bild("CGelb", &M::CGelb, 'C', false),
    Bild("CGruen", &M::CGruen, 'C', true),
    Satzlabel("Antwort_C", &M::Antwort_C),
    Bild("DGelb", &M::DGelb, 'D', false),
    Bild("DGruen", &M::DGruen, 'D', true),
    Satzlabel("Antwort_D", &M::Antwort_D),
    Bild("BGelb", &M::BGelb, 'B', false),
    Bild("BGruen", &M::BGruen, 'B', true),
    Satzlabel("Antwort_B", &M::Antwort_B),
    Form("Click_C", &M::Click_C, Art::Klickflaeche),
    Bild("AGelb", &M::AGelb, 'A', false),
    Bild("AGruen", &M::AGruen, 'A', true),
    Satzlabel("Antwort_A", &M::Antwort_A),
    Satzlabel("Anz_FZ1", &M::Anz_FZ1),
    Satzlabel("Anz_FZ2", &M::Anz_FZ2),
    Satzlabel("Anz_FZ3", &M::Anz_FZ3),
    Form("Gewinnzeiger", &M::Gewinnzeiger, Art::Gewinnzeiger),
    Form("ButtonHintergrund", &M::ButtonHintergrund, Art::Balken),
    Form("Click_B", &M::Click_B, Art::Klickflaeche),
    Form("Click_D", &M::Click_D, Art::Klickflaeche),
    Form("Joker_50_weg", &M::Joker_50_weg, Art::Jokermarke),
    Form("Joker_tel_weg", &M::Joker_tel_weg, Art::Jokermarke),
    Form("Joker_pub_weg", &M::Joker_pub_weg, Art::Jokermarke),
    Form("Click_Jo_50", &M::Click_Jo_50, Art::Klickflaeche),
    Form("Click_Jo_Tel", &M::Click_Jo_Tel, Art::Klickflaeche),
    Form("Click_Jo_Pub", &M::Click_Jo_Pub, Art::Klickflaeche),
    Label("Copyright2", &M::Copyright2, true),
    Form("TitelZeileBack", &M::TitelZeileBack, Art::Titelrahmen),
    Label("Titelzeile", &M::Titelzeile, false),
    Label("Gewinntafel", &M::Gewinntafel, false),
    Form("SicherZeiger", &M::SicherZeiger, Art::SicherZeiger),
    Label("AutorZeile", &M::AutorZeile, false, true),
    Label("GGAnzeiger", &M::GGAnzeiger, false, true),
    Label("Copyright1", &M::Copyright1, false),
    Form("Click_A", &M::Click_A, Art::Klickflaeche),
};

}  // namespace

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const Ebene> Stapel() { return kEbenen; }

QStringList Stapelfolge()
{
    QStringList namen;
    for (const Ebene& e : kEbenen)
        namen << QLatin1String(e.name);
    return namen;
}

const Steuerelement* StapelElement(const Form1Modell& modell, const QString& name)
{
    // The comparison is exact, including upper and lower case: "click_a" finds nothing.
    for (const Ebene& e : kEbenen)
        if (name == QLatin1String(e.name))
            return &(modell.*(e.glied));
    return nullptr;
}

QString Treffer(const Form1Modell& modell, QPoint punkt)
{
    const std::span<const Ebene> ebenen(kEbenen);
    // Click_A is last in the table, so it is tested first: where it and Antwort_A both contain the
    // point and are shown, the result is "Click_A".
    for (auto e = ebenen.rbegin(); e != ebenen.rend(); ++e) {
        const Steuerelement& s = modell.*(e->glied);
        // A hidden control is passed over, and the point falls through to the next one below.
        if (s.Visible && Rechteck(s).contains(punkt))
            return QLatin1String(e->name);
    }
    return {};
}

}  // namespace quivora
