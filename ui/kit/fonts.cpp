#include "ui/kit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace tolvenar {

namespace {

// Windows has both faces and asks for them first; where they are missing (Wine, a trimmed
// system) Tahoma, Verdana's narrower sibling, stands in, then the sans faces a Linux host lends
// to Wine, never the serif face Windows falls back to. Elsewhere a metric look-alike comes
// first, so fontconfig never runs its slow fallback search for a face that is not installed:
// DejaVu Sans shares Verdana's wide, large-x-height design; Liberation Sans matches the
// Arial-like widths of MS Sans Serif.
QStringList Families(FontFace face) {
#ifdef Q_OS_WIN
    switch (face) {
        case FontFace::Verdana:
            return {QStringLiteral("Verdana"), QStringLiteral("Tahoma"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")};
        case FontFace::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial")};
    }
#else
    switch (face) {
        case FontFace::Verdana:
            return {QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana")};
        case FontFace::MsSansSerif:
            return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("MS Sans Serif")};
    }
#endif
    return {};
}

// The first installed family of a face, or its first choice when none is installed. A font
// naming several families makes Qt ask fontconfig for a sorted fallback list on every new
// size and weight; one family defers that search to a glyph the face lacks.
// (The installed list is read rather than asking hasFamily, which runs fontconfig's alias
// substitution for each name.)
QString InstalledFamily(FontFace face, const QStringList& installed) {
    const QStringList families = Families(face);
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return families.value(0);
}

QStringList FontDatabaseFamilies() {
    return QFontDatabase::families();
}

// The installed families in force: Qt's font database unless SetInstalledFamilies replaced it.
std::function<QStringList()>& InstalledFamiliesSource() {
    static std::function<QStringList()> source = FontDatabaseFamilies;
    return source;
}

// The family chosen for each face; resolved once per run (the installed fonts do not change
// under a running program) or after SetInstalledFamilies.
std::optional<std::array<QString, 2>>& Resolved() {
    static std::optional<std::array<QString, 2>> resolved;
    return resolved;
}

}  // namespace

void SetInstalledFamilies(std::function<QStringList()> source) {
    InstalledFamiliesSource() = source ? std::move(source) : FontDatabaseFamilies;
    Resolved().reset();
}

QFont MapFont(const FontSpec& spec) {
    if (!Resolved()) {
        const QStringList installed = InstalledFamiliesSource()();
        Resolved() = std::array<QString, 2>{InstalledFamily(FontFace::Verdana, installed),
                                            InstalledFamily(FontFace::MsSansSerif, installed)};
    }
    QFont font;
    font.setFamily(Resolved()->at(static_cast<std::size_t>(spec.Face)));
    font.setPixelSize(static_cast<int>(std::lround(spec.Points * 96.0 / 72.0)));
    font.setBold(spec.Bold);
    font.setUnderline(spec.Underline);
    // Laid out glyph by glyph and fitted to the pixel grid by the font's own hints: no
    // kerning, no ligatures, crisp stems at these small sizes, and half the layout work.
    // Scripts that need shaping (Arabic, Indic) are still shaped.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace tolvenar
