#include "ui/kit/fonts.h"

#include <QStringList>

#include <cmath>

namespace tolvenar {

namespace {

// Windows has the original faces. Elsewhere a metric look-alike comes first, so fontconfig
// never runs its slow fallback search for a face that is not installed: DejaVu Sans shares
// Verdana's wide, large-x-height design; Liberation Sans matches the Arial-like widths of
// MS Sans Serif.
QStringList Families(FontFace face) {
#ifdef Q_OS_WIN
    switch (face) {
        case FontFace::Verdana:
            return {QStringLiteral("Verdana")};
        case FontFace::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")};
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

}  // namespace

QFont MapFont(const FontSpec& spec) {
    QFont font;
    font.setFamilies(Families(spec.face));
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace tolvenar
